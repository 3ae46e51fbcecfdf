#pragma once
// Ready-made tweens of transforms, numbers and texts. Each is bound to its target, so it
// dies with it, and can be killed with TweenManager::Kill(target).
#include <functional>
#include <string>

#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"

namespace engine {

enum class Axis { X = 0, Y = 1, Z = 2 };

TweenHandle TweenMove(Transform& transform, vec3 target, float duration);
TweenHandle TweenMoveAxis(Transform& transform, Axis axis, float target, float duration);
TweenHandle TweenLocalMove(Transform& transform, vec3 target, float duration);
TweenHandle TweenLocalMoveAxis(Transform& transform, Axis axis, float target, float duration);
TweenHandle TweenScale(Transform& transform, vec3 target, float duration);
inline TweenHandle TweenScale(Transform& transform, float target, float duration) {
    return TweenScale(transform, vec3(target), duration);
}
TweenHandle TweenScaleAxis(Transform& transform, Axis axis, float target, float duration);
// Turns to Euler angles (degrees), interpolating the angles themselves, so relative turns
// of more than 180 degrees and endless incremental spins work.
TweenHandle TweenRotate(Transform& transform, vec3 eulerTarget, float duration);
TweenHandle TweenLocalRotate(Transform& transform, vec3 eulerTarget, float duration);
// Turns along the shortest arc to a rotation.
TweenHandle TweenRotateQuaternion(Transform& transform, quat target, float duration);
TweenHandle TweenLocalRotateQuaternion(Transform& transform, quat target, float duration);

// Counts whole numbers from `from` to `to`, handing each value to `set`.
TweenHandle TweenCounter(TweenManager& tweens, const Object& target, int from, int to, float duration,
                         std::function<void(int)> set);
// Types `text` out, one character (code point) after another.
TweenHandle TweenTyping(TweenManager& tweens, const Object& target, std::string text, float duration,
                        std::function<void(const std::string&)> set);

}  // namespace engine
