/*
 * Two ways to spin an object: RotateSimple adds a small turn every frame, while Rotate starts one
 * endless tween and needs no update.
 */
#include "bodies/rotate_simple.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace {

engine::vec3 UnitOrZero(engine::vec3 v) {
    // A zero vector has no direction, and dividing by its length would give NaN; it stays zero and
    // the object stands still.
    const float length = glm::length(v);
    return length > 0.0f ? v / length : engine::vec3(0.0f);
}

}  // namespace

void RotateSimple::Start() {
    if (!randomizeAxisOnStart) return;
    axis = UnitOrZero(engine::vec3(engine::Random::Range(-100, 100), engine::Random::Range(-100, 100),
                                   engine::Random::Range(-100, 100)));
}

void RotateSimple::Update() { Turn(1.0f); }

void RotateSimple::Turn(float scale) {
    // At speed 5 and a frame of 0.02 seconds this is 0.1 degrees, or 0.3 with scale 3.
    transform().Rotate(UnitOrZero(axis) * world().clock().deltaTime() * speed * scale);
}

void Rotate::Start() {
    // Each one-second loop continues from where the last ended, so speed 4 stands at 12 degrees
    // after three loops.
    engine::TweenLocalRotate(transform(), engine::vec3(0.0f, speed, 0.0f), 1.0f)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetTarget(gameObject());
}
