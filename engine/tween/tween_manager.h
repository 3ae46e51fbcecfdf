#pragma once
// Runs every tween of the world on the game clock, after the frame's routines.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Clock;

class TweenManager {
public:
    explicit TweenManager(const Clock& clock) : clock_(clock) {}

    TweenHandle Add(std::shared_ptr<Tween> tween);
    // Tweens a value read by `get` and written by `set` from its value when the tween
    // begins to `end`. Works for float, vec2, vec3, vec4.
    template <typename T>
    TweenHandle To(std::function<T()> get, std::function<void(const T&)> set, T end, float duration);

    void Advance();
    // Kills every tween bound to the target (SetTarget); with complete, they jump to their end.
    void Kill(const Object& target, bool complete = false);
    void KillAll();
    size_t activeCount() const { return tweens_.size(); }

private:
    const Clock& clock_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

template <typename T>
TweenHandle TweenManager::To(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
    struct Span {
        T start{};
        T end{};
    };
    auto span = std::make_shared<Span>();
    auto begin = [span, get = std::move(get), end](const Tween& tween) {
        span->start = get();
        span->end = tween.relative() ? span->start + end : end;
    };
    auto apply = [span, set = std::move(set)](float eased, int loop) {
        const T delta = span->end - span->start;
        set(span->start + delta * eased + delta * static_cast<float>(loop));
    };
    return Add(std::make_shared<Tween>(duration, std::move(begin), std::move(apply)));
}

}  // namespace engine
