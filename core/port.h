#pragma once
// How a lower module reaches a higher one, or the game reaches a feature not built yet: through
// a port, a small interface whose every operation has a safe one-line default, so the interface
// itself is the "nothing answers" object. A caller resolves each port once when it starts and
// then calls it without checks; an implementer destroyed later reads as the default again.
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

template <typename P>
class Port {
public:
    Port() = default;
    // The implementer, when it is a component; anything else reads as the default.
    explicit Port(P* implementer) : owner_(dynamic_cast<engine::Component*>(implementer)), port_(implementer) {}

    // The component implementing P on `object` (a scene object, or a pop-up just opened).
    static Port On(const engine::GameObject* object) { return Port(object ? object->GetComponent<P>() : nullptr); }
    // The component implementing P on the active scene object of that name ("Canvas").
    static Port OnObject(const engine::World& world, std::string_view name) { return On(world.Find(name)); }
    // The first active component of the scene implementing P.
    static Port InScene(const engine::World& world) { return Port(world.FindObjectOfType<P>()); }

    P& get() const { return owner_ ? *port_ : none_; }
    P* operator->() const { return &get(); }
    P& operator*() const { return get(); }
    // Whether a real implementer answers, for the few callers that tell "no service" apart.
    explicit operator bool() const { return static_cast<bool>(owner_); }

private:
    engine::Ref<engine::Component> owner_;
    P* port_ = nullptr;
    mutable P none_;
};
