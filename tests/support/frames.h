#pragma once
// Time passing in a headless world, whole frames at a time.
#include "engine/scene/world.h"

namespace test_support {

inline constexpr double kFrame = 1.0 / 60.0;

inline void StepFrames(engine::World& world, int frames, double frameSeconds = kFrame) {
    for (int i = 0; i < frames; ++i) world.Step(frameSeconds);
}

// As many 60 Hz frames as make up `seconds`, rounded to the nearest frame.
inline void StepSeconds(engine::World& world, double seconds) {
    StepFrames(world, static_cast<int>(seconds / kFrame + 0.5));
}

}  // namespace test_support
