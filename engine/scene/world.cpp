/*
 * Runs the game's objects and components through their lives, one frame at a time. Creation
 * numbers each object and component and either activates a component at once or queues it until
 * the outermost build scope closes. Activation runs Awake and OnEnable and fills the start queue,
 * which the next Update empties before it runs the per-frame hooks. Destroy calls only queue;
 * EndFrame runs the teardown hooks, removes every raw pointer from the lists and frees the memory
 * last. Flags on each component keep hooks from running twice, and version counters tell caches
 * when to rebuild.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text_geometry.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_focus.h"
#include "engine/video/video_playback.h"

namespace engine {

// Members are built in their declared order, so clock_ exists before the scheduler and the tween
// manager receive it. The scene manager, UI and focus get a world whose later members are not
// built yet, so their constructors cannot use those through the reference.
World::World()
    : routines_(std::make_shared<RoutineScheduler>(clock_)),
      tweens_(std::make_unique<TweenManager>(clock_)),
      scenes_(std::make_unique<SceneManager>(*this)),
      resources_(std::make_unique<Resources>()),
      input_(std::make_unique<Input>()),
      screen_(std::make_unique<Screen>()),
      ui_(std::make_unique<UiEvents>(*this)),
      focus_(std::make_unique<UiFocus>(*this)),
      textGeometry_(std::make_shared<const TextGeometrySource>()),
      videoPlayback_(std::make_shared<VideoPlayback>()) {}

void World::SetTextGeometry(std::shared_ptr<const TextGeometrySource> source) {
    // Null puts the default source back, so textGeometry() can dereference the pointer without a
    // check.
    textGeometry_ = source ? std::move(source) : std::make_shared<const TextGeometrySource>();
}

void World::SetVideoPlayback(std::shared_ptr<VideoPlayback> playback) {
    videoPlayback_ = playback ? std::move(playback) : std::make_shared<VideoPlayback>();
}

World::~World() {
    // Routines and tweens may hold references into objects: end them first.
    tweens_->KillAll();
    routines_.reset();
    objects_.clear();
}

// The first object or component made gets number 1, and both kinds draw from the same counter, so
// numbers give one creation order across them. An object without a parent becomes a root.
GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    created.sceneHandle_ = scenes_->activeHandle();
    created.number_ = ++made_;
    objects_.Add(std::move(object), created.number_);
    rootsChanged_ = true;
    // The new object is untagged, so a cached list for that tag would miss it. Lists for other
    // tags are unaffected and stay.
    if (auto untagged = tagged_.find(GameObject::kUntagged); untagged != tagged_.end()) tagged_.erase(untagged);
    if (parent) created.transform().SetParent(parent, false);
    return created;
}

GameObject* World::Instantiate(std::string_view templatePath, Transform* parent) {
    const auto prefab = resources_->FindTemplate(templatePath);
    if (!prefab) {
        Log::Warning("Instantiate: no template at " + std::string(templatePath));
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
    return InstantiateWith([&prefab](World& world) -> GameObject& { return prefab.Instantiate(world); }, parent);
}

// Build scopes nest: when called inside another build, the EndBuild here only lowers the depth and
// the awakes wait for the outer scope. The parent is set before EndBuild, so Awake already sees
// the final place in the tree. If `build` throws a standard exception the result is null, and the
// scope is still closed.
GameObject* World::InstantiateWith(const std::function<GameObject&(World&)>& build, Transform* parent) {
    BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &build(*this);
        if (parent) root->transform().SetParent(parent, false);
    } catch (const std::exception& error) {
        Log::Error(std::string("Instantiate failed: ") + error.what());
    }
    EndBuild();
    return root;
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    buildDepth_ = 0;
    // Awakes may build more; those join the queue and run in the same flush.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        // Read by index, since a hook may append to the vector and move its storage.
        Component* component = pendingAwake_[i];
        // Cleared before Activate, which returns early while the flag is set. A component on an
        // inactive object loses the flag without awaking; OnActivated awakes it later.
        component->pendingAwake_ = false;
        if (!component->destroyed_ && component->owner_->activeInHierarchy()) Activate(*component);
    }
    pendingAwake_.clear();
}

// Enters the component in the lists whether or not it can run yet. Then there are three cases:
// inside a build scope it waits for EndBuild, on an active object it activates now, and on an
// inactive object nothing more happens until the object is activated.
void World::Register(Component& component) {
    component.number_ = ++made_;
    components_.Add(&component, component.number_);
    if (component.receivesFrameUpdates_) updatables_.Add(&component, component.number_);
    ++runnersVersion_;
    indexes_.Add(component);
    ++hierarchyVersion_;
    component.owner_->NoteBranchChange();
    if (buildDepth_ > 0) {
        component.pendingAwake_ = true;
        pendingAwake_.push_back(&component);
        return;
    }
    if (component.owner_->activeInHierarchy()) Activate(component);
}

// An exception ends only the hook that threw it, and the pass goes on with the next component.
// Callers set their flags before the call, so an Awake or Start that throws counts as done and is
// not tried again.
void World::RunHook(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error(std::string("component hook failed: ") + error.what());
    } catch (...) {
        Log::Error("component hook failed");
    }
}

// May be called again at any time, as each step has its own flag. A disabled component on an
// active object gets Awake but neither OnEnable nor a place in the start queue; a later call, once
// it is enabled, supplies both.
void World::Activate(Component& component) {
    ++runnersVersion_;
    if (component.pendingAwake_ || component.destroyed_) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        component.owner_->NoteBranchChange();
        RunHook(component, &Component::Awake);
    }
    // Asked again after Awake, which may have destroyed or disabled the component, or already
    // caused its OnEnable through a nested call.
    if (component.destroyed_ || !component.enabled_ || component.enableCalled_) return;
    if (!component.owner_->activeInHierarchy()) return;  // Awake turned its object off
    component.enableCalled_ = true;
    RunHook(component, &Component::OnEnable);
    // A component turned off and on again before the start pass is still queued, and startQueued_
    // keeps it from entering twice.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.push_back(&component);
    }
}

// OnDisable pairs with an earlier OnEnable, so a component that was never enabled gets none. The
// flag drops before the hook runs, so a nested call does not repeat it.
void World::Deactivate(Component& component) {
    ++runnersVersion_;
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    RunHook(component, &Component::OnDisable);
}

void World::OnActivated(GameObject& object) {
    object.activeInHierarchy_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) Activate(*object.components_[i]);
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        GameObject& child = object.transform_.children_[i]->gameObject();
        // A hook above may have activated this child already; the second test keeps its branch
        // from being walked again.
        if (child.activeSelf_ && !child.activeInHierarchy_) OnActivated(child);
    }
}

void World::OnDeactivated(GameObject& object, std::vector<Component*>& stopped) {
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        Deactivate(component);
        // Collected even when no OnDisable was due, so `stopped` names every component of the
        // objects walked.
        stopped.push_back(&component);
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        GameObject& child = object.transform_.children_[i]->gameObject();
        if (child.activeInHierarchy_) OnDeactivated(child, stopped);
    }
}

void World::StopRoutinesOf(std::vector<Component*>& owners) { routines_->StopOwners(owners); }

// A delayed destroy leaves the object unmarked, so it can still be found and can be destroyed
// sooner by another call. With the clock at 10 and a delay of 0.5 it falls due at 10.5. An
// immediate one marks the object at once, which hides it from lookups, though it is freed only in
// ProcessDestroys.
void World::Destroy(GameObject* object, double delaySeconds) {
    if (!object || object->pendingDestroy_) return;
    if (delaySeconds > 0.0) {
        delayedDestroys_.push_back({Ref<GameObject>(object), clock_.time() + delaySeconds});
        return;
    }
    object->pendingDestroy_ = true;
    object->NoteBranchChange();
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    componentDestroyQueue_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    // The mark goes on the root because ClearScene looks at roots alone and takes or leaves their
    // whole branch.
    root->gameObject().keptAcrossScenes_ = true;
}

GameObject* World::FindIn(std::string_view path, bool includeInactive) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // "Canvas/Top/Balance" splits into root "Canvas" and rest "Top/Balance". Without a slash the
    // rest is empty and the root itself is the match.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& object : objects_.items()) {
        if (!object || object->transform_.parent() || object->pendingDestroy_ || object->name_ != rootName) continue;
        GameObject* found = rest.empty() ? object.get() : object->Find(rest);
        // A root of the right name that lacks the path, or whose match is inactive, does not end
        // the search; another root may share the name.
        if (found && (includeInactive || found->activeInHierarchy())) return found;
    }
    if (slash == std::string_view::npos) {
        // A bare name may also be any object in the scene, as scene trees are searched.
        for (const auto& object : objects_.items()) {
            if (!object || object->pendingDestroy_ || object->name_ != path) continue;
            if (includeInactive || object->activeInHierarchy()) return object.get();
        }
    }
    return nullptr;
}

GameObject* World::Find(std::string_view path) const { return FindIn(path, false); }

GameObject* World::FindIncludingInactive(std::string_view path) const { return FindIn(path, true); }

// The first call for a tag scans every object and caches the result, even an empty one. Activity
// and pending destruction are not part of the cache and are tested on every call, so turning an
// object on or off needs no rebuild.
std::vector<GameObject*> World::FindObjectsWithTag(std::string_view tag) const {
    auto list = tagged_.find(tag);
    if (list == tagged_.end()) {
        std::vector<GameObject*> tagged;
        for (const auto& object : objects_.items()) {
            if (object && object->tag_ == tag) tagged.push_back(object.get());
        }
        list = tagged_.emplace(std::string(tag), std::move(tagged)).first;
    }
    std::vector<GameObject*> found;
    for (GameObject* object : list->second) {
        if (!object->pendingDestroy_ && object->activeInHierarchy()) found.push_back(object);
    }
    return found;
}

// Returns a copy, so a caller may create or destroy objects while going through it. Inactive roots
// and those waiting to be destroyed are included.
std::vector<GameObject*> World::RootObjects() const {
    if (rootsChanged_) {
        roots_.clear();
        for (const auto& object : objects_.items()) {
            if (object && !object->transform_.parent()) roots_.push_back(object.get());
        }
        rootsChanged_ = false;
    }
    return roots_;
}

void World::StartPass() {
    // Starts may create components that also start here, so the queue is read by index.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i];
        component->startQueued_ = false;
        // A component that is off at its turn leaves the queue unstarted. Its next OnEnable queues
        // it again, because started_ is still false.
        if (component->started_ || !component->isActiveAndEnabled()) continue;
        component->started_ = true;
        ++runnersVersion_;
        RunHook(*component, &Component::Start);
    }
    startQueue_.clear();
}

void World::Update(double realSeconds) {
    clock_.BeginFrame(realSeconds);
    // Half the drawable size: 1080 by 1920 gives (540, 960).
    input_->SetViewCentre(vec2(static_cast<float>(screen_->width()), static_cast<float>(screen_->height())) * 0.5f);
    input_->BeginFrame(clock_);
    resources_->PollAsync();
    ui_->ProcessInput();
    focus_->ProcessInput();
    StartPass();
    while (clock_.NextFixedStep()) routines_->ResumeFixedStep();

    RunFrameHooks(updateRunners_, &Component::Update, &Component::lacksUpdate_);
    routines_->ResumeFramePass();
    tweens_->Advance();
    RunFrameHooks(lateUpdateRunners_, &Component::LateUpdate, &Component::lacksLateUpdate_);
    // Trimming waits until both passes are over, because removal shifts the slots they walk by.
    // Only a component lacking both hooks goes; one with just a LateUpdate stays. The version is
    // raised since the remembered slots no longer match.
    if (updatablesToTrim_) {
        updatables_.RemoveIf([](const Component& c) { return c.lacksUpdate_ && c.lacksLateUpdate_; });
        updatablesToTrim_ = false;
        ++runnersVersion_;
    }
}

// Runs one hook over updatables_ in creation order, remembering which slots qualified so that a
// quiet frame skips the rest. Update and LateUpdate each have their own `runners`, as they differ
// in what they lack.
void World::RunFrameHooks(Runners& runners, void (Component::*hook)(), bool Component::*lacks) {
    // Components created during the pass first run next frame.
    const size_t count = updatables_.size();
    const auto runs = [lacks](const Component* c) {
        return c && !(c->*lacks) && c->started_ && c->isActiveAndEnabled();
    };
    const auto visit = [&](size_t slot) {
        Component* component = updatables_[slot];
        if (!runs(component)) return;
        RunHook(*component, hook);
        // The flag can turn true during the call itself. The component is then left out of later
        // passes of this hook, and the list is marked for trimming.
        if (component->*lacks) {
            updatablesToTrim_ = true;
            ++runnersVersion_;
        }
    };
    if (runners.version != runnersVersion_) {
        runners.slots.clear();
        for (size_t i = 0; i < count; ++i) {
            if (runs(updatables_[i])) runners.slots.push_back(i);
        }
        runners.version = runnersVersion_;
    }
    // Each slot is asked whether it runs when its turn comes. While no hook changes who may
    // run, the answers are those found above; after a change, the rest of the list is asked.
    for (const size_t slot : runners.slots) {
        visit(slot);
        if (runners.version == runnersVersion_) continue;
        // With six entries and remembered slots 1 and 4, suppose the hook at slot 1 enables the
        // started component at slot 3. The versions now differ, so slots 2 to 5 are each asked and
        // 3 runs before 4. A component enabled at slot 0 has missed its turn and waits for the
        // next pass. The remembered list stays outdated, so that pass rebuilds it.
        for (size_t i = slot + 1; i < std::min(count, updatables_.size()); ++i) visit(i);
        return;
    }
}

void World::EndFrame() {
    routines_->ResumeEndOfFrame();
    for (auto& delayed : delayedDestroys_) {
        // The small slack absorbs rounding: 0.1 + 0.2 is stored slightly above 0.3, and a clock
        // reading 0.3 should still count as due.
        if (delayed.object && clock_.time() + 1e-9 >= delayed.dueTime) {
            Destroy(delayed.object.get());
            // Emptying the reference lets the erase below drop this entry together with those
            // whose object had already gone by other means. Destroy without a delay only adds to
            // destroyQueue_, so this loop's vector does not change under it.
            delayed.object = nullptr;
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    ProcessDestroys();
    scenes_->ActivateIfDue();
}

// Ends the component's life without freeing it; the memory stays valid until ProcessDestroys has
// cleared the lists. One that never awoke gets no OnDestroy.
void World::DestroyComponentNow(Component& component, std::vector<Component*>& gone) {
    if (component.destroyed_) return;
    Deactivate(component);
    if (component.awoken_) RunHook(component, &Component::OnDestroy);
    component.destroyed_ = true;
    component.owner_->NoteBranchChange();
    gone.push_back(&component);
}

void World::DestroyBranch(GameObject& object, std::vector<Component*>& gone, std::vector<GameObject*>& doomed) {
    // Marked before any hook runs, so a hook that destroys this same object again is ignored.
    object.pendingDestroy_ = true;
    doomed.push_back(&object);
    for (size_t i = 0; i < object.components_.size(); ++i) DestroyComponentNow(*object.components_[i], gone);
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        DestroyBranch(object.transform_.children_[i]->gameObject(), gone, doomed);
    }
}

void World::ProcessDestroys() {
    // Hooks may destroy more; keep going until nothing is queued.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        std::vector<Component*> gone;
        std::vector<GameObject*> doomed;
        // The queue is taken over and emptied first, so components that hooks destroy from here on
        // collect for the next round instead of changing the list being walked.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* component : components) DestroyComponentNow(*component, gone);
        // An object queued by a hook of this round (a label its owner takes along) has its
        // branch destroyed in this round too, before any object is freed below.
        std::vector<Ref<GameObject>> objects;
        while (!destroyQueue_.empty()) {
            auto batch = std::move(destroyQueue_);
            destroyQueue_.clear();
            for (auto& ref : batch) {
                if (ref) {
                    ref->NoteBranchChange();
                    DestroyBranch(*ref, gone, doomed);
                }
                objects.push_back(std::move(ref));
            }
        }
        // Done after all hooks of the round, which may still have started routines, and while the
        // owners still exist.
        routines_->StopOwners(gone);
        for (Component* component : gone) {
            component->ReleaseLiveness();
            std::replace(startQueue_.begin(), startQueue_.end(), component, static_cast<Component*>(nullptr));
        }
        std::erase(startQueue_, nullptr);
        for (const Component* component : gone) {
            // These lists hold raw pointers, so the entries must go before the components are
            // freed further down.
            components_.Remove(component->number_);
            updatables_.Remove(component->number_);
        }
        ++runnersVersion_;  // the list's slots may have closed up
        indexes_.ForgetDestroyed();
        // Components destroyed on their own leave their object now.
        for (Component* component : components) {
            GameObject& owner = *component->owner_;
            std::erase_if(owner.components_, [component](const std::unique_ptr<Component>& c) {
                // If the owner is being destroyed too, the component stays in it and is freed
                // along with it.
                return c.get() == component && !c->owner_->pendingDestroy_;
            });
            owner.ForgetLookups();
        }
        for (auto& ref : objects) {
            if (!ref) continue;
            ref->NoteBranchChange();
            // Only the queued object is cut from its parent; its descendants stay attached to it,
            // as they go with it.
            ref->transform().DetachFromParent();
        }
        for (GameObject* object : doomed) {
            object->ReleaseAll();
            if (object->tag_ != GameObject::kUntagged) tagged_.clear();
        }
        // Freed in creation order, as they stand in the list.
        std::vector<uint64_t> numbers;
        for (const GameObject* object : doomed) numbers.push_back(object->number_);
        std::sort(numbers.begin(), numbers.end());
        // An object queued on its own and also reached through its parent is listed twice. Numbers
        // 12, 7, 9, 12 become 7, 9, 12, so each object is removed once. They are copied out first
        // because no object can be read after it is freed.
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (const uint64_t number : numbers) objects_.Remove(number);
        rootsChanged_ = true;
        ++hierarchyVersion_;
    }
}

// Children need no visit, as they fall with their root. The destroys are processed here rather
// than at the next EndFrame, so the old scene's teardown hooks run before this returns.
void World::ClearScene() {
    for (const auto& object : objects_.items()) {
        if (object && !object->transform_.parent() && !object->keptAcrossScenes_) Destroy(object.get());
    }
    ProcessDestroys();
}

// Has its own try block because RunHook takes only hooks without arguments. The size is read again
// at each step, so a component added by a hook is reached as well.
void World::ApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (!component || !component->isActiveAndEnabled()) continue;
        try {
            component->OnApplicationPause(paused);
        } catch (const std::exception& error) {
            Log::Error(std::string("OnApplicationPause failed: ") + error.what());
        }
    }
}

// Only tells the components; nothing is destroyed and quitRequested_ is not touched.
void World::ApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (component && component->isActiveAndEnabled()) RunHook(*component, &Component::OnApplicationQuit);
    }
}

}  // namespace engine
