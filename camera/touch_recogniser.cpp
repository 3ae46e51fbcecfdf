/*
 * Answers questions about the first touch by fetching it anew on each call, and turns a two-finger
 * pinch into a change of model scale. The pinch works on differences: RememberPair stores both
 * touches, and ReadPinch compares the stored pair with the current one on the next frame.
 * DoModelScale drives the two and stores the pair again after each measured frame.
 */
#include "camera/touch_recogniser.h"

#include "camera/first_touch.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// Fingers moving 100 pixels further apart add 1.0 to the scale aimed for on each axis.
constexpr float kPixelsPerStep = 100.0f;

}  // namespace

bool TouchRecogniser::IsTouchValid() { return first_touch::IsValid(world()); }

bool TouchRecogniser::IsTouchBegan() {
    const engine::Touch* touch = first_touch::Get(world());
    return touch && first_touch::IsBegan(*touch);
}

bool TouchRecogniser::IsTouchMove() {
    const engine::Touch* touch = first_touch::Get(world());
    return touch && first_touch::IsMove(*touch);
}

bool TouchRecogniser::IsTouchEnd() {
    const engine::Touch* touch = first_touch::Get(world());
    return touch && first_touch::IsEnd(*touch);
}

// With no touch the answer is the zero vector, which a touch at the origin would also give.
engine::vec3 TouchRecogniser::GetTouchPosition() {
    const engine::Touch* touch = first_touch::Get(world());
    return touch ? first_touch::ToPoint(touch->position) : engine::vec3(0.0f);
}

engine::vec3 TouchRecogniser::GetTouchDeltaPosition() {
    const engine::Touch* touch = first_touch::Get(world());
    return touch ? first_touch::ToPoint(touch->deltaPosition) : engine::vec3(0.0f);
}

// The caller must make sure that two touches exist, as touch 1 is read unchecked. Both outputs are
// left untouched when the result is false.
bool TouchRecogniser::ReadPinch(float& oldDistance, float& newDistance) {
    const engine::Input& input = world().input();
    const engine::Touch& second = input.GetTouch(1);
    // A new second finger has no earlier distance to compare with; measuring against the pair of a
    // previous pinch would make the scale jump.
    if (first_touch::IsBegan(second)) {
        RememberPair();
        return false;
    }
    if (first_touch::IsEnd(second)) return false;
    oldDistance = glm::distance(oldTouch1.position, oldTouch2.position);
    newDistance = glm::distance(input.GetTouch(0).position, second.position);
    return true;
}

void TouchRecogniser::RememberPair() {
    oldTouch1 = world().input().GetTouch(0);
    oldTouch2 = world().input().GetTouch(1);
}

void ModelTouchRecogniser::DoModelScale() {
    if (!selectedGO || world().input().touchCount() < 2) return;
    float oldDistance = 0.0f;
    float newDistance = 0.0f;
    if (!ReadPinch(oldDistance, newDistance)) return;
    engine::Transform& model = selectedGO->transform();
    const engine::vec3 target = model.localScale() + engine::vec3((newDistance - oldDistance) / kPixelsPerStep);
    // A target at or below minScale on any axis skips the whole step, while one above maxScale is
    // clamped and still applied.
    if (glm::all(glm::greaterThan(target, engine::vec3(minScale)))) {
        const engine::vec3 clamped = glm::clamp(target, engine::vec3(minScale), engine::vec3(maxScale));
        // Moves only part of the way each frame: from scale 1.0, a spread of 50 pixels aims at
        // 1.5, and a scaleSpeed of 0.4 gives 1.2.
        model.SetLocalScale(glm::mix(model.localScale(), clamped, scaleSpeed));
    }
    // Runs even when the scale was left alone, so the next frame measures only its own finger
    // movement.
    RememberPair();
}
