#pragma once
// Scenes by name, registered as builder functions. A load replaces the current scene at
// the end of the frame: every object that is not kept is destroyed, then the builder runs
// inside one build scope.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// A scene load running in the background. Its progress stops at 0.9 while activation is
// held back; it is done once the new scene has replaced the old one.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // The first scene registered is the first scene of the build, unless another registered
    // one is named to start at (false, and nothing changed, for an unknown name).
    const std::string& firstScene() const { return firstScene_; }
    bool SetFirstScene(std::string_view name);
    // Every registered scene, by name.
    std::vector<std::string> Names() const;
    const std::string& activeScene() const { return active_; }
    int activeHandle() const { return activeHandle_; }

    // Replaces the scene at the end of this frame; false (and a log line) for an unknown name.
    bool LoadScene(std::string_view name);
    // Loads over a few frames; the returned operation reports progress and isDone.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Builds the scene now (start-up and tests).
    bool LoadSceneImmediately(std::string_view name);

    // Called by the world at the end of each frame.
    void ActivateIfDue();

private:
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;  // null for a plain LoadScene
    };
    void Activate(const std::string& name);

    World& world_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::string firstScene_;
    std::string active_;
    int activeHandle_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace engine
