#pragma once
// The game clock. Game time advances by the real frame time times the time scale;
// unscaled time always advances. At time scale 0 game time stands still.
#include <cstdint>

namespace engine {

class Clock {
public:
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::uint64_t frameCount() const { return frameCount_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    // A long stall (a debugger, a slow load) counts as at most this much game time.
    float maximumDeltaTime() const { return maximumDeltaTime_; }

    // Starts a frame that took `realSeconds` of wall time.
    void BeginFrame(double realSeconds);
    // Advances the fixed clock by one step if game time allows; false when caught up.
    bool NextFixedStep();

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double fixedTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
