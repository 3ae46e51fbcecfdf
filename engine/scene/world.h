#pragma once
// The world: every scene object, the clock, routines, tweens, scenes, resources and input
// of one running game. Backends drive it one frame at a time.
//
// Lifecycle order (what game code may rely on):
//  * Creation: a component added to an object that is active in the hierarchy gets Awake,
//    then OnEnable (when enabled), at once. Inside a build scope (Instantiate, scene loads)
//    these calls wait until the whole template or scene is built, then run in creation
//    order. A component on an inactive object awakes when the object first becomes active.
//  * Start runs once, before the component's first Update, in the start pass at the top of
//    the next frame; components created during that pass start in the same pass.
//  * A frame (Update then EndFrame):
//      1. clock advances; input phases settle; the UI handles presses and clicks
//      2. start pass
//      3. fixed steps: routines waiting for a fixed step, once per step due
//      4. Update, in creation order; components created during it first update next frame,
//         and one an earlier Update turned on or off runs, or not, as it is at its turn
//      5. routines: next-frame, seconds and until waits
//      6. tweens
//      7. LateUpdate, in creation order
//      -- the backend draws --
//      8. routines waiting for the end of the frame
//      9. delayed Destroys that fell due, then every pending Destroy (a destroyed object
//         still updates until here): for each object of a
//         destroyed branch, parent before children, each component gets OnDisable (if
//         enabled) then OnDestroy (if it awoke); its routines stop; Refs read as none after
//     10. a scene load that is due replaces the scene (kept objects survive)
//  * SetActive(false) calls OnDisable on the branch, parent first, and stops the routines
//    of its components; SetActive(true) calls Awake (first time) and OnEnable.
//  * Pause, resume and quit go to every active, enabled component in creation order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_levels.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/component_index.h"
#include "engine/scene/creation_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/screen.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class RoutineScheduler;
class TextGeometrySource;
class VideoPlayback;
class UiEvents;
class UiFocus;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Instantiates a registered template under `parent`, keeping its local placement.
    // Returns null (and logs) when no template is registered at the path.
    GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
    // Builds a branch with `build` inside one build scope (awakes run after it returns).
    GameObject* InstantiateWith(const std::function<GameObject&(World&)>& build, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    void Destroy(GameObject* object, double delaySeconds = 0.0);
    void Destroy(Component* component);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Finds an active object by name, or by path from a root ("Canvas/Top/Balance").
    GameObject* Find(std::string_view path) const;
    // Like Find, but also looks into inactive branches.
    GameObject* FindIncludingInactive(std::string_view path) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    // Objects without a parent, in the order they were created. Kept between calls (the
    // renderer and the UI ask every frame) and rebuilt after a root comes, goes or moves.
    std::vector<GameObject*> RootObjects() const;
    template <typename T>
    T* FindObjectOfType() const {
        for (const auto& entry : ComponentsOfType<T>()) {
            if (entry.component->isActiveAndEnabled()) return entry.typed;
        }
        return nullptr;
    }
    // Every live component of type T (active or not), in creation order; see component_index.h.
    template <typename T>
    std::span<const Indexed<T>> ComponentsOfType() const {
        return indexes_.Of<T>(components_.items());
    }
    // Counts changes to the shape of the scene: an object's parent, a component added or
    // destroyed. Caches of who-is-whose (a rect's parent rect, its canvas) hold while it stands.
    // Each root's GameObject::branchVersion counts these and who takes part, for its tree alone.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    size_t objectCount() const { return objects_.count(); }

    // Frame
    void Update(double realSeconds);
    void EndFrame();
    // One whole frame, for backends without a render step (headless).
    void Step(double realSeconds) {
        Update(realSeconds);
        EndFrame();
    }
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // A world no one ever looks at (the economy simulator): what only feeds the picture, such
    // as sparks, may skip its work.
    void SetUnseen(bool unseen) { unseen_ = unseen; }
    bool unseen() const { return unseen_; }

    // Build scopes group creations so Awake runs once the whole branch exists.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    Input& input() { return *input_; }
    Screen& screen() { return *screen_; }
    UiEvents& ui() { return *ui_; }
    UiFocus& focus() { return *focus_; }
    // How the platform lays texts out (engine/ui/text_geometry.h); set by the backend at Open.
    const TextGeometrySource& textGeometry() const { return *textGeometry_; }
    // The player's music and effects volumes, which every mix of this world follows.
    const AudioLevels& audioLevels() const { return audioLevels_; }
    void SetAudioLevels(AudioLevels levels) { audioLevels_ = levels; }
    // Every text's size is multiplied by this (the player's text size, 1 to 1.5), where its
    // glyphs are sized (Text::DrawnPixelSize), so a layout's fit rule sees the scaled text.
    float textScale() const { return textScale_; }
    void SetTextScale(float scale) { textScale_ = scale > 0.0f ? scale : 1.0f; }
    void SetTextGeometry(std::shared_ptr<const TextGeometrySource> source);
    // How the platform plays clips onto images (engine/video/video_playback.h); set by the backend.
    VideoPlayback& videoPlayback() const { return *videoPlayback_; }
    void SetVideoPlayback(std::shared_ptr<VideoPlayback> playback);

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void Register(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object, std::vector<Component*>& stopped);
    void StopRoutinesOf(std::vector<Component*>& owners);
    void StartPass();
    void RunHook(Component& component, void (Component::*hook)());
    void ProcessDestroys();
    void DestroyBranch(GameObject& object, std::vector<Component*>& gone, std::vector<GameObject*>& doomed);
    void DestroyComponentNow(Component& component, std::vector<Component*>& gone);
    // The slots of updatables_ that ran a hook's pass, as of `version`.
    struct Runners {
        uint64_t version = UINT64_MAX;
        std::vector<size_t> slots;
    };
    void RunFrameHooks(Runners& runners, void (Component::*hook)(), bool Component::*lacks);
    // Destroys every root object that is not kept; used when a scene replaces another.
    void ClearScene();
    GameObject* FindIn(std::string_view path, bool includeInactive) const;

    Clock clock_;
    std::shared_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<UiEvents> ui_;
    std::unique_ptr<UiFocus> focus_;
    std::shared_ptr<const TextGeometrySource> textGeometry_;
    AudioLevels audioLevels_;
    float textScale_ = 1.0f;
    std::shared_ptr<VideoPlayback> videoPlayback_;

    CreationList<std::unique_ptr<GameObject>> objects_;
    mutable std::vector<GameObject*> roots_;
    mutable bool rootsChanged_ = true;
    CreationList<Component*> components_;  // the destroyed leave in the destroy pass
    // Those with frame hooks, likewise. A component whose hooks both turned out empty leaves it.
    CreationList<Component*> updatables_;
    uint64_t made_ = 0;  // numbers objects and components in creation order
    bool updatablesToTrim_ = false;
    // Counts every change of who may run a frame hook (activity, enabling, starting, an empty
    // hook found, the list itself): most of updatables_ sits on inactive objects, and while
    // nothing changes a pass need not look at those again.
    uint64_t runnersVersion_ = 0;
    Runners updateRunners_;
    Runners lateUpdateRunners_;
    mutable ComponentIndexes indexes_;
    uint64_t hierarchyVersion_ = 0;
    // FindObjectsWithTag's objects by tag (active or not), in creation order. New objects are
    // untagged, so the lists hold until an object is tagged or a tagged one goes.
    mutable std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> pendingAwake_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double dueTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    bool unseen_ = false;
};

}  // namespace engine
