#pragma once
// Builds one object in a single build scope, so its components wake and enable only after
// the test has set them up, as they would from a scene.
#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"

namespace CelestialMechanics::testing {

inline engine::GameObject& BuildObject(engine::World& world, const std::function<void(engine::GameObject&)>& setUp) {
    engine::GameObject* built = world.InstantiateWith([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& object = w.CreateObject("Body");
        setUp(object);
        return object;
    });
    return *built;
}

template <typename T>
T& Build(engine::World& world, const std::function<void(T&)>& setUp = [](T&) {}) {
    T* component = nullptr;
    BuildObject(world, [&](engine::GameObject& object) {
        component = object.AddComponent<T>();
        setUp(*component);
    });
    return *component;
}

}  // namespace CelestialMechanics::testing
