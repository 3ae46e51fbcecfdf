/*
 * Steps the wheel's angle frame by frame: Begin resets the clock, and Advance turns at a timed
 * speed, then eases onto the target until running() goes false.
 */
#include "rewards/wheel_spin.h"

#include <algorithm>
#include <cmath>

void WheelSpin::Begin(float angle, float target) {
    angle_ = angle;
    target_ = target;
    rotatingtime_ = 0.0f;
    settling_ = false;
    running_ = true;
}

float WheelSpin::Advance(float deltaTime) {
    if (!running_) return angle_;
    rotatingtime_ += deltaTime;
    if (rotatingtime_ < settings_.upSpeedTime + settings_.minTime) {
        const float upSpeedfactor =
            settings_.upSpeedTime > 0.0f ? std::clamp(rotatingtime_ / settings_.upSpeedTime, 0.0f, 1.0f) : 1.0f;
        angle_ -= upSpeedfactor * settings_.wheelRotateSpeed * deltaTime;
        return angle_;
    }
    if (!settling_) {
        // The same look, within one turn, so the easing goes on in the spin's direction.
        angle_ = std::fmod(angle_, 360.0f);
        if (angle_ < 0.0f) angle_ += 360.0f;
        settling_ = true;
    }
    // A 0.02 second frame at 1.5 covers 3% of the way left, so the wheel slows as it nears; the
    // cap at 1 keeps a long frame from overshooting the target.
    angle_ += (target_ - angle_) * std::min(deltaTime * settings_.slowDownSpeed, 1.0f);
    if (std::fabs(angle_ - target_) <= LandingDegrees) {
        angle_ = target_;
        running_ = false;
    }
    return angle_;
}
