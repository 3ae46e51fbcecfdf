/*
 * Advances game and unscaled time once per frame, then hands out fixed steps until they catch up.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realSeconds) {
    const double real = std::max(0.0, realSeconds);
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(std::min<double>(real, maximumDeltaTime_));
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
}

bool Clock::NextFixedStep() {
    // With 0.05 of game time and steps of 0.02, two steps run and 0.01 carries over.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-9) return false;
    fixedTime_ += fixedDeltaTime_;
    return true;
}

}  // namespace engine
