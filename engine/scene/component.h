#pragma once
// Base of all behaviour attached to scene objects. The world calls the hooks; the order
// in which it calls them is stated in world.h.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy: the state in which it updates.
    bool isActiveAndEnabled() const;
    // Destroyed at the end of a frame; the object is gone once the destroys are done.
    bool isDestroyed() const { return destroyed_; }

    // Runs the routine at once up to its first wait; it then resumes on the frame loop.
    // It stops when this component is destroyed, when its object is deactivated, or by handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    // Data-only components (renderers, graphics) turn this off in their constructor, so the
    // frame loop does not visit tens of thousands of empty Update and LateUpdate hooks.
    void SetReceivesFrameUpdates(bool receives) { receivesFrameUpdates_ = receives; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty hooks note that they are empty, so the frame loop stops calling them.
    virtual void Update() { lacksUpdate_ = true; }
    virtual void LateUpdate() { lacksLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    uint64_t number_ = 0;  // in the world's creation order
    bool enabled_ = true;
    bool awoken_ = false;
    bool pendingAwake_ = false;   // created inside a build scope, awakes when the scope ends
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;   // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool receivesFrameUpdates_ = true;
    bool lacksUpdate_ = false;
    bool lacksLateUpdate_ = false;
};

}  // namespace engine
