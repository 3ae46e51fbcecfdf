/*
 * Plays one clip at a time on an object, falling back to the idle clip. Play and PlayIdle first
 * kill the tweens bound to this animator, then run a clip that binds new ones. The rest pose is
 * captured once, before the first clip, and clips scale relative to it. A clip returns to idle
 * only if it calls ClipFinished, and a killed clip does not, because Kill here skips completion
 * callbacks.
 */
#include "engine/ui/animator.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace engine {

void Animator::AddTrigger(std::string name, Clip clip) { triggers_[std::move(name)] = std::move(clip); }

void Animator::SetIdle(Clip clip) {
    idle_ = std::move(clip);
    // A new idle clip takes over at once, unless a trigger's state is current.
    if (enabledNow_ && state_ == "Idle") PlayIdle();
}

void Animator::SetTrigger(std::string_view name) {
    if (!HasTrigger(name)) {
        Log::Warning("Animator: no trigger " + std::string(name) + " on " + gameObject().name());
        return;
    }
    if (!enabledNow_) {
        // Holds one name, so a later trigger replaces an earlier one that is still waiting.
        pending_ = std::string(name);
        return;
    }
    Play(std::string(name));
}

TweenHandle Animator::Bind(TweenHandle tween) {
    // Replaces the target the tween came with, such as the transform, so that killing by animator
    // finds it.
    tween.SetTarget(*this);
    return tween;
}

void Animator::ClipFinished() {
    if (enabledNow_) PlayIdle();
}

void Animator::CaptureRest() {
    // Capturing again later could record a pose in mid-animation as the rest pose.
    if (restCaptured_) return;
    const Transform& t = transform();
    rest_.position = t.localPosition();
    rest_.rotation = t.localRotation();
    rest_.scale = t.localScale();
    if (const auto* graphic = gameObject().GetComponent<Graphic>()) rest_.color = graphic->color;
    restCaptured_ = true;
}

void Animator::RestoreRest() {
    if (!restCaptured_) return;
    Transform& t = transform();
    t.SetLocalPosition(rest_.position);
    t.SetLocalRotation(rest_.rotation);
    t.SetLocalScale(rest_.scale);
    if (auto* graphic = gameObject().GetComponent<Graphic>()) graphic->color = rest_.color;
}

void Animator::Play(const std::string& name) {
    CaptureRest();
    world().tweens().Kill(*this);
    state_ = name;
    // Names are checked in SetTrigger before they reach here, as at() throws on an unknown one.
    // The pose is not reset, so a trigger starts from wherever the last clip left the object.
    triggers_.at(name)(*this);
}

void Animator::PlayIdle() {
    world().tweens().Kill(*this);
    state_ = "Idle";
    // Without an idle clip the object keeps the pose the trigger ended in.
    if (!idle_) return;
    CaptureRest();
    RestoreRest();
    idle_(*this);
}

void Animator::OnEnable() {
    enabledNow_ = true;
    if (!pending_.empty()) {
        // exchange empties pending_, so the trigger does not play again on the next enable.
        Play(std::exchange(pending_, {}));
        return;
    }
    PlayIdle();
}

void Animator::OnDisable() {
    enabledNow_ = false;
    // Tweens stop before the pose is restored, so none can write over it afterwards.
    world().tweens().Kill(*this);
    RestoreRest();
    state_ = "Idle";
}

Animator::Clip Animator::Pulse(float scale, float period) {
    return [scale, period](Animator& animator) {
        // Each loop is half a period: Pulse(1.1, 2) grows for 1 s and shrinks for 1 s.
        animator.Bind(TweenScale(animator.transform(), animator.restScale() * scale, period * 0.5f))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    };
}

Animator::Clip Animator::PopIn(float fromScale, float duration) {
    return [fromScale, duration](Animator& animator) {
        Transform& t = animator.transform();
        const vec3 rest = animator.restScale();
        // Set before the tween begins, because the tween reads its start from the current scale.
        t.SetLocalScale(rest * fromScale);
        animator.Bind(TweenScale(t, rest, duration)).OnComplete([&animator] { animator.ClipFinished(); });
    };
}

Animator::Clip Animator::ScaleTo(float scale, float duration) {
    return [scale, duration](Animator& animator) {
        // Does not call ClipFinished, so the object holds this scale until another clip plays or
        // the animator is disabled.
        animator.Bind(TweenScale(animator.transform(), animator.restScale() * scale, duration));
    };
}

Animator::Clip Animator::Fade(float fromAlpha, float toAlpha, float duration) {
    return [fromAlpha, toAlpha, duration](Animator& animator) {
        auto* graphic = animator.gameObject().GetComponent<Graphic>();
        if (!graphic) return;
        graphic->SetAlpha(fromAlpha);
        animator.Bind(graphic->TweenFade(toAlpha, duration));
    };
}

}  // namespace engine
