#pragma once
// A spinning tunnel whose colour and haze fade in and out along curves: always easing a turn
// about its local x axis, it takes on its tunnel colour as a jump starts and gives it back as
// it ends. The colour tints the glow of every child over its own colour; the haze is the
// strength of the distortion's glow.
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/tween/ease.h"

namespace engine {
class Billboard;
class GameObject;
}  // namespace engine

class WarpTunnelEffect : public engine::Component {
public:
    float rotationSpeed = 90.0f;  // degrees
    float startDuration = 3.0f;
    engine::Ease colorCurve = engine::Ease::InOutSine;
    engine::Ease refractionFactorCurve = engine::Ease::InOutSine;
    engine::vec4 startColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::vec4 durationColor{1.0f};
    engine::Ref<engine::GameObject> distortion;
    float startRefractionFactor = 0.0f;
    float durationRefractionFactor = 0.05f;

    void StartWarpTunnel(float duration) { StartWarpTunnel(duration, startColor, durationColor); }
    void StartWarpTunnel(float duration, engine::vec4 start, engine::vec4 inTunnel);
    void EndWarpTunnel(float duration) { EndWarpTunnel(duration, startColor, durationColor); }
    void EndWarpTunnel(float duration, engine::vec4 start, engine::vec4 inTunnel);

    engine::vec4 tunnelColor() const { return color_; }
    float refractionFactor() const { return refraction_; }

protected:
    void Update() override;

private:
    struct Glow {
        engine::Ref<engine::Billboard> glow;
        engine::vec4 own;
    };
    // The tunnel's glows and the distortion, looked up when a fade starts.
    void FindMaterials();
    engine::Routine Fade(float duration, engine::vec4 to, bool in);
    void SetColor(engine::vec4 color);
    void SetRefraction(float factor);

    std::vector<Glow> glows_;
    engine::Ref<engine::Billboard> haze_;
    float hazeAlpha_ = 1.0f;
    engine::RoutineHandle fade_;
    engine::vec4 color_{1.0f};
    float refraction_ = 0.0f;
};
