#pragma once
// A buff's countdown in whole seconds, run as a timed routine of its owner, so it stops with
// the owner. Its state is the routine's: running, finished once its seconds are used up, or
// stopped (by a restart, by Stop, or with its owner). It counts on game time, which stands
// still while a video plays, unless it is told to count on real time.
#include <functional>

#include "engine/routine/routine.h"

namespace engine {
class Component;
}

class BuffTimer {
public:
    enum class Clock { GameTime, RealTime };

    // A second is cut into `stepsPerSecond` steps (auto-tap taps on each); the countdown ends
    // after the second that brings it to `lastSecond`.
    BuffTimer(int stepsPerSecond, int lastSecond, Clock clock = Clock::GameTime)
        : steps_(stepsPerSecond), lastSecond_(lastSecond), clock_(clock) {}

    // Called with the seconds left at the start and after every second (to store and show them).
    std::function<void(int left)> onSecond;
    std::function<void()> onStep;
    std::function<void()> onFinish;

    // Starts counting down from `seconds`; a countdown still running is stopped first.
    void Start(engine::Component& owner, int seconds);
    void Stop() { routine_.Stop(); }
    int left() const { return left_; }
    engine::RoutineState state() const { return routine_.state(); }
    Clock clock() const { return clock_; }

private:
    engine::Routine Run();

    int steps_;
    int lastSecond_;
    Clock clock_;
    int left_ = 0;
    engine::RoutineHandle routine_;
};
