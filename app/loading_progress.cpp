/*
 * Eases a stored value towards the load's progress and tells when it is full.
 */
#include "app/loading_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_manager.h"

std::optional<float> EaseLoading(const engine::AsyncOperation& operation, float deltaTime, float speed,
                                 float& targetValue, float& loadingValue) {
    targetValue = operation.progress >= 0.9f ? 1.0f : operation.progress;
    if (loadingValue == targetValue) return std::nullopt;
    // At speed 4 a 0.05 s frame gives 0.2, so 0.5 moves to 0.6 on the way to 1; the clamp keeps a
    // long frame from overshooting.
    const float factor = std::clamp(deltaTime * speed, 0.0f, 1.0f);
    loadingValue += (targetValue - loadingValue) * factor;
    const float shown = loadingValue;
    if (std::abs(loadingValue - targetValue) < 0.01f) loadingValue = targetValue;
    return shown;
}

bool LoadingFull(float loadingValue) { return std::trunc(loadingValue * 100.0f) == 100.0f; }
