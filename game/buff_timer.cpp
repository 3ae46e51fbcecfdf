/*
 * Counts whole seconds down in a coroutine, waiting step by step and reporting through the
 * callbacks.
 */
#include "game/buff_timer.h"

#include "engine/scene/component.h"

void BuffTimer::Start(engine::Component& owner, int seconds) {
    routine_.Stop();
    left_ = seconds;
    routine_ = owner.StartCoroutine(Run());
}

engine::Routine BuffTimer::Run() {
    const double step = 1.0 / steps_;
    if (onSecond) onSecond(left_);
    // From 3 with lastSecond_ 0, onSecond gets 3, 2, 1, 0; starting at or below lastSecond_
    // finishes without waiting.
    while (left_ > lastSecond_) {
        for (int i = 0; i < steps_; ++i) {
            if (clock_ == Clock::GameTime) {
                co_await engine::WaitForSeconds(step);
            } else {
                co_await engine::WaitForSecondsRealtime(step);
            }
            if (onStep) onStep();
        }
        left_ -= 1;
        if (onSecond) onSecond(left_);
    }
    if (onFinish) onFinish();
}
