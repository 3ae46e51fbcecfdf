/*
 * Passes a component's requests through its owning object to the world, whose scheduler holds the
 * coroutines. The owner is null until Attach sets it, so a constructor cannot reach the world from
 * here.
 */
#include "engine/scene/component.h"

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Counted before the early return, since the flag has changed even when the component is not
    // due to be activated or deactivated.
    owner_->NoteBranchChange();
    if (destroyed_ || !awoken_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        world().Activate(*this);
    } else {
        world().Deactivate(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // A routine can only run on a live, active component, as on the frame loop it serves.
    if (destroyed_ || !owner_->activeInHierarchy()) return {};
    return world().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() {
    // The span needs the address of a pointer, which `this` itself does not have.
    Component* self = this;
    world().routines().StopOwners(std::span<Component* const>(&self, 1));
}

}  // namespace engine
