/*
 * Gives bodies their reporting, grade arithmetic and loading bookkeeping. Awake takes one list of
 * listeners, which FinishLevel and DoneLayer later walk. For loading, RequestLayer adds a layer to
 * the caller's map as false, the caller's loader must turn it true once the model is there, and
 * WaitingLoadModel polls that entry each frame. The map thus tells apart never asked, on its way
 * and arrived.
 */
#include "bodies/base_planet_script.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bodies/body_reports.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace {

// Every active component of the scene that listens to bodies, in scene order.
std::vector<Port<BodyReports>> Listeners(engine::World& world) {
    std::vector<Port<BodyReports>> listeners;
    std::vector<engine::GameObject*> stack;
    const auto roots = world.RootObjects();
    // Pushed last to first, as the children are below, so popping yields the first one first and a
    // parent before its children.
    stack.assign(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        engine::GameObject* object = stack.back();
        stack.pop_back();
        // Skips the whole branch too, since its children are not pushed.
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            auto* listener = dynamic_cast<BodyReports*>(component.get());
            if (listener && component->isActiveAndEnabled()) listeners.emplace_back(listener);
        }
        const auto& children = object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return listeners;
}

}  // namespace

void BasePlanetScript::Awake() {
    mTrans = &transform();
    reports_ = Listeners(world());
}

void BasePlanetScript::FinishLevel(const std::string& name, int planetIndex) {
    // Each report reaches the whole list before the next begins, so no camera sequence starts
    // ahead of another listener's progress.
    for (const auto& listener : reports_) listener->ReportFinishedLevel(name);
    for (const auto& listener : reports_) listener->ShowAchievementBadge();
    for (const auto& listener : reports_) listener->AddAchievementProgress(name, 1);
    for (const auto& listener : reports_) listener->StartFinishView(planetIndex);
}

void BasePlanetScript::DoneLayer(int curLayer, int maxLayer, bool showAds) {
    if (curLayer == 1 || curLayer == maxLayer) return;
    const std::string key = gameObject().name();
    for (const auto& listener : reports_) listener->ShowAchievementBadge();
    for (const auto& listener : reports_) listener->AddAchievementProgress(key, 1);
    for (const auto& listener : reports_) listener->StartDoneLayer(curLayer, showAds);
}

int BasePlanetScript::GradesThroughStage(const std::vector<int>& pieces, int stage) {
    int sum = 0;
    for (int k = 0; k <= stage && k < static_cast<int>(pieces.size()); ++k) sum += pieces[static_cast<size_t>(k)];
    return sum;
}

// Takes each layer's size off the grade until the rest fits. With {10, 20, 30}, grade 25 leaves 15
// after the first entry: stage 1, 15 pieces. Grade 60 exactly fills the last entry: maxStage,
// piece count untouched.
void BasePlanetScript::WalkPieceTable(const std::vector<int>& pieces, int grade, int maxStage, SavedStage& state) {
    int g = grade;
    const int last = static_cast<int>(pieces.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        if (pieces[static_cast<size_t>(k)] >= g) {
            if (k == last && g == pieces[static_cast<size_t>(last)]) {
                state.stage = maxStage;
            } else {
                state.stage = k;
                state.curPieceCount = k >= 1 ? g : 0;
            }
            return;
        }
        g -= pieces[static_cast<size_t>(k)];
    }
}

engine::vec3 BasePlanetScript::RandomUnitVector() {
    // Equal steps of z cover equal areas of a sphere, so a uniform height and angle spread the
    // points without crowding the poles.
    const float z = engine::Random::Range(-1.0f, 1.0f);
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

void BasePlanetScript::RetireModel(const engine::Ref<engine::Transform>& model, bool isContainer) {
    if (!model) return;
    engine::Transform* root = isContainer && model->parent() ? model->parent() : model.get();
    root->gameObject().SetActive(false);
    world().Destroy(&root->gameObject(), 2.0);
}

engine::Routine BasePlanetScript::ReleaseUnusedNextFrame() {
    co_await engine::NextFrame();
    world().resources().UnloadUnusedAssets();
}

engine::Routine BasePlanetScript::WaitingLoadModel(const std::map<int, bool>& requested, int layer,
                                                   std::function<void()> doneAction) {
    // The map is held by reference across frames: it must outlive the routine, and the entry must
    // stay, as at() throws without it.
    if (!requested.count(layer)) co_return;
    while (!requested.at(layer)) co_await engine::NextFrame();
    if (doneAction) doneAction();
}

void BasePlanetScript::RequestLayer(std::map<int, bool>& requested, int layer, int maxStage, const LayerLoader& load) {
    if (layer >= maxStage || requested.count(layer)) return;
    // Entered before the loader starts, so a second request is turned away while the first is
    // still running.
    requested[layer] = false;
    if (layer == 1) isWaitingLoad = true;
    StartCoroutine(load(layer, [this, layer] {
        if (layer == 1) isWaitingLoad = false;
    }));
}
