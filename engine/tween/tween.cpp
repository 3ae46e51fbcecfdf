/*
 * Steps a tween through time. Advance adds each frame's delta to one running clock, waits out the
 * delay, calls the begin hook once, then splits the remaining time into a loop number and a
 * position for ApplyAt. Reaching the end of the last loop and being killed both lead to Finish,
 * after which Advance does nothing. TweenHandle holds a weak reference and writes the tween's
 * fields directly, so its calls fall through once the tween is freed.
 */
#include "engine/tween/tween.h"

#include <cmath>

namespace engine {

void Tween::ApplyAt(float elapsedInLoop, int loop) {
    float fraction = duration_ > 0.0f ? elapsedInLoop / duration_ : 1.0f;
    // Time is mirrored before easing, so odd yoyo loops retrace the same curve backwards: a
    // quarter into loop 1 evaluates at 0.75.
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) fraction = 1.0f - fraction;
    apply_(Evaluate(ease_, fraction), loopType_ == LoopType::Incremental ? loop : 0);
}

void Tween::Finish(bool callComplete) {
    // Set before the callback runs, so a Kill made from inside it returns at once.
    finished_ = true;
    if (callComplete && onComplete_) {
        auto callback = std::move(onComplete_);
        callback();
    }
}

bool Tween::Advance(float gameDelta, float realDelta) {
    if (finished_) return false;
    if (hasTarget_ && targetAlive_.expired()) {
        finished_ = true;
        return false;
    }
    elapsed_ += unscaled_ ? realDelta : gameDelta;
    if (elapsed_ < delay_) return true;
    if (!begun_) {
        begun_ = true;
        if (begin_) begin_(*this);
    }
    const float active = elapsed_ - delay_;
    if (loops_ >= 0) {
        const float total = duration_ * static_cast<float>(loops_);
        if (active >= total) {
            // Three loops of 2 s end at 6 s with last = 2. Zero loops finish on the first step
            // past the delay.
            const int last = loops_ > 0 ? loops_ - 1 : 0;
            ApplyAt(duration_, last);
            if (onUpdate_) onUpdate_();
            Finish(true);
            return false;
        }
    }
    // 5 s into 2 s loops gives loop 2 with 1 s elapsed.
    const int loop = duration_ > 0.0f ? static_cast<int>(active / duration_) : 0;
    ApplyAt(active - static_cast<float>(loop) * duration_, loop);
    if (onUpdate_) onUpdate_();
    return true;
}

void Tween::Kill(bool complete) {
    if (finished_) return;
    if (complete) {
        if (!begun_) {
            // A tween killed during its delay must still capture its start before the end is
            // applied.
            begun_ = true;
            if (begin_) begin_(*this);
        }
        ApplyAt(duration_, loops_ > 0 ? loops_ - 1 : 0);
    }
    Finish(complete);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = tween_.lock()) t->ease_ = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto t = tween_.lock()) t->delay_ = seconds;
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = tween_.lock()) {
        t->loops_ = loops < 0 ? -1 : loops;
        t->loopType_ = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto t = tween_.lock()) t->relative_ = relative;
    return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto t = tween_.lock()) t->unscaled_ = unscaled;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto t = tween_.lock()) t->onComplete_ = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto t = tween_.lock()) t->onUpdate_ = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object& target) {
    if (auto t = tween_.lock()) {
        // Only compared in BelongsTo. A later call replaces the target, so a tween answers to one
        // object.
        t->target_ = &target;
        t->targetAlive_ = target.LivenessToken();
        t->hasTarget_ = true;
    }
    return *this;
}
void TweenHandle::Kill(bool complete) {
    if (auto t = tween_.lock()) t->Kill(complete);
}
bool TweenHandle::isActive() const {
    auto t = tween_.lock();
    return t && t->isActive();
}

}  // namespace engine
