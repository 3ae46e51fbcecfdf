#pragma once
// One running tween and the handle that configures and controls it.
// A tween waits its delay, captures its start value, then eases towards its end over its
// duration, once per loop. A tween bound to a target dies silently with the target.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    // `begin` captures the start value (it sees whether the tween is relative); `apply` sets
    // the value at an eased fraction for a loop number (incremental loops shift by spans).
    Tween(float duration, std::function<void(const Tween&)> begin, std::function<void(float eased, int loop)> apply)
        : duration_(duration), begin_(std::move(begin)), apply_(std::move(apply)) {}

    // Returns false once the tween is over (completed or killed).
    bool Advance(float gameDelta, float realDelta);
    void Kill(bool complete);
    bool isActive() const { return !finished_; }
    bool BelongsTo(const void* target) const { return target_ == target; }
    bool relative() const { return relative_; }

private:
    friend class TweenHandle;
    void Finish(bool callComplete);
    void ApplyAt(float elapsedInLoop, int loop);

    float duration_;
    float delay_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;  // -1 loops forever
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool unscaled_ = false;
    std::function<void(const Tween&)> begin_;
    std::function<void(float, int)> apply_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    const void* target_ = nullptr;
    std::weak_ptr<const void> targetAlive_;
    bool hasTarget_ = false;
    float elapsed_ = 0.0f;
    bool begun_ = false;
    bool finished_ = false;
};

// A handle to a tween: configures it fluently and controls it later. Safe after the tween
// ended: calls then do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Runs on real time, unaffected by the time scale.
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    // Binds the tween to an object: it dies silently when the object is destroyed.
    TweenHandle& SetTarget(const Object& target);

    void Kill(bool complete = false);
    bool isActive() const;
    explicit operator bool() const { return isActive(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
