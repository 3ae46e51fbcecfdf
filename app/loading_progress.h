#pragma once
// The smoothed progress of a background scene load, shared by every loading bar: the target
// is the load's progress, or 1 once it reaches 0.9 (where a held-back load waits); the shown
// value approaches it by a per-frame factor and snaps only within 0.01, so a bar never jumps.
#include <optional>

namespace engine {
struct AsyncOperation;
}

// One frame of easing of `loadingValue` towards `targetValue`. Returns what the bar shows this
// frame (the eased value, before any snap), or nothing when the value did not move.
std::optional<float> EaseLoading(const engine::AsyncOperation& operation, float deltaTime, float speed,
                                 float& targetValue, float& loadingValue);
// Whether the value reads 100 %.
bool LoadingFull(float loadingValue);
