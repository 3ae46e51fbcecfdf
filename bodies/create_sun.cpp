/*
 * Eases a cloud and its rock belt towards a size set by the opening's atom count. Start binds the
 * source of that count, and Update reads it every frame until isOpen ends the work. Update keeps
 * the eased size in outScale, and ApplyScale spreads it over the belt and the cloud's parts.
 */
#include "bodies/create_sun.h"

#include <algorithm>
#include <cmath>

#include "bodies/asteroid_belt.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

// Far above the range, so the first frame's clamp starts the cloud at full size.
constexpr float kStartScale = 1490.0f;
constexpr float kFollow = 0.2f;
constexpr float kMinScale = 0.3f;
constexpr float kMaxScale = 1.0f;

}  // namespace

void CreateSun::Start() {
    if (sun) sun->SetActive(false);
    outScale = kStartScale;
    camBigbangMove = Port<OpeningCount>::OnObject(world(), "MainContainer");
}

void CreateSun::Update() {
    if (isOpen) return;
    const int count = camBigbangMove->AtomNum();
    nowTouchCount = count;
    if (count >= SunCount) {
        if (sun) sun->SetActive(true);
        if (count >= OpenCount) {
            if (sgtBeltSimple) sgtBeltSimple->gameObject().SetActive(false);
            if (startCloud) startCloud->SetActive(false);
            isOpen = true;
        }
    }
    // At count 50 the target is 0.5, so a scale of 1 moves to 0.9 this frame. Past 70 the target
    // drops below kMinScale and the clamp holds 0.3.
    const float target = 1.0f - static_cast<float>(count) / static_cast<float>(OpenCount);
    outScale = std::clamp(outScale + (target - outScale) * kFollow, kMinScale, kMaxScale);
    ApplyScale();
}

void CreateSun::ApplyScale() {
    const engine::vec3 scale(outScale);
    if (sgtBeltSimple) {
        // Rounded to the nearest whole rock, halves to even.
        sgtBeltSimple->SetAsteroidCount(static_cast<int>(std::lrint(outScale * BeltAsteroids)));
        sgtBeltSimple->transform().SetLocalScale(scale);
    }
    if (!startCloud) return;
    for (engine::Transform* part : startCloud->transform().children()) part->SetLocalScale(scale);
}
