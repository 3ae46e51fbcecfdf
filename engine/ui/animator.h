#pragma once
// Named animations played as tweens. A trigger plays its clip once; the idle clip (a loop,
// usually) plays whenever the animator is enabled and no trigger is running. A trigger set
// while the animator is disabled waits and plays when it is enabled. Disabling the animator
// stops its tweens and puts the object back as it was before the first clip.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Animator : public Component {
public:
    // Starts the clip's tweens; each must be bound with Bind so the animator can stop it.
    using Clip = std::function<void(Animator&)>;

    void AddTrigger(std::string name, Clip clip);
    void SetIdle(Clip clip);
    bool HasTrigger(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }
    // Unknown names are ignored (and logged).
    void SetTrigger(std::string_view name);
    void ResetTrigger() { pending_.clear(); }
    // The trigger that played last, or "Idle".
    const std::string& currentState() const { return state_; }

    // Ties a tween to this animator; returns it for chaining.
    TweenHandle Bind(TweenHandle tween);
    // Marks the end of a trigger's clip: the idle clip comes back.
    void ClipFinished();

    // Ready-made clips.
    static Clip Pulse(float scale, float period);                    // idle: breathe about the rest scale
    static Clip PopIn(float fromScale, float duration);              // grow in from a fraction of the scale
    static Clip ScaleTo(float scale, float duration);                // move to a scale of the rest pose
    static Clip Fade(float fromAlpha, float toAlpha, float duration);  // the object's graphic

    vec3 restScale() const { return rest_.scale; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        vec3 position{0.0f};
        quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        vec3 scale{1.0f};
        vec4 color{1.0f};
    };
    void Play(const std::string& name);
    void PlayIdle();
    void CaptureRest();
    void RestoreRest();

    std::map<std::string, Clip, std::less<>> triggers_;
    Clip idle_;
    std::string pending_;
    std::string state_ = "Idle";
    Pose rest_;
    bool restCaptured_ = false;
    bool enabledNow_ = false;
};

}  // namespace engine
