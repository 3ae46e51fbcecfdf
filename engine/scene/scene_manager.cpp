/*
 * Keeps scene builders by name and a queue of requested loads. ActivateIfDue works on the front of
 * the queue, and Activate clears the old scene and runs the new builder between BeginBuild and
 * EndBuild. LoadSceneImmediately goes straight to Activate and leaves the queue as it is.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// A background load reports this much progress per frame until it reaches 0.9.
constexpr float kProgressPerFrame = 0.3f;
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    // Copied before the name is moved into the map on the next line.
    if (firstScene_.empty()) firstScene_ = name;
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneManager::SetFirstScene(std::string_view name) {
    if (!Has(name)) return false;
    firstScene_ = std::string(name);
    return true;
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        Log::Error("LoadScene: no scene named " + std::string(name));
        return false;
    }
    pending_.push_back({std::string(name), nullptr});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Log::Error("LoadSceneAsync: no scene named " + std::string(name));
        // Callers must check for null, since an unknown name yields no operation to poll.
        return nullptr;
    }
    pending_.push_back({std::string(name), operation});
    return operation;
}

bool SceneManager::LoadSceneImmediately(std::string_view name) {
    if (!Has(name)) {
        Log::Error("LoadScene: no scene named " + std::string(name));
        return false;
    }
    Activate(std::string(name));
    return true;
}

void SceneManager::ActivateIfDue() {
    if (pending_.empty()) return;
    // Only the front entry is looked at, so one call activates at most one scene, and a load whose
    // activation is held back also delays those queued behind it.
    Pending& head = pending_.front();
    if (head.operation) {
        AsyncOperation& op = *head.operation;
        if (op.progress < 0.9f) {
            // Progress goes 0.3, 0.6, 0.9 over three calls, each returning here, so the scene is
            // activated on the fourth call at the earliest.
            op.progress = std::min(0.9f, op.progress + kProgressPerFrame);
            return;
        }
        if (!op.allowSceneActivation) return;
    }
    // Taken off the queue before the builder runs: a builder that calls LoadScene appends to
    // pending_, which could leave `head` dangling.
    Pending due = std::move(head);
    pending_.erase(pending_.begin());
    Activate(due.name);
    if (due.operation) {
        due.operation->progress = 1.0f;
        due.operation->isDone = true;
    }
}

void SceneManager::Activate(const std::string& name) {
    world_.ClearScene();
    active_ = name;
    // Raised before the build, so activeHandle() already gives the new scene's number while the
    // builder runs.
    ++activeHandle_;
    Log::Info("scene: " + name);
    const Builder builder = builders_.at(name);  // a copy: the builder may register more
    world_.BeginBuild();
    try {
        builder(world_);
    } catch (const std::exception& error) {
        Log::Error("scene " + name + " failed to build: " + error.what());
    }
    world_.EndBuild();
}

}  // namespace engine
