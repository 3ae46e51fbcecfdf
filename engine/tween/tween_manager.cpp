#include "engine/tween/tween_manager.h"

#include "engine/time/clock.h"

namespace engine {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    tweens_.push_back(tween);
    return TweenHandle(tween);
}

void TweenManager::Advance() {
    // Tweens started by completion callbacks first advance on the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        auto tween = tweens_[i];  // a callback may kill or add tweens
        tween->Advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return !tween->isActive(); });
}

void TweenManager::Kill(const Object& target, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];
        if (tween->BelongsTo(&target)) tween->Kill(complete);
    }
}

void TweenManager::KillAll() {
    for (auto& tween : tweens_) tween->Kill(false);
    tweens_.clear();
}

}  // namespace engine
