#pragma once
// One ring of a warp jump: it spins about its own z axis, and from its start delay it grows
// towards its scale while it fades in; from its fade delay it fades out again. Its strength
// (`alpha`) multiplies the own colour of the glow of every child.
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Billboard;
}

class WarpJumpTunnel : public engine::Component {
public:
    float StartDelay = 0.0f;  // seconds
    float FadeDelay = 1.0f;
    engine::vec3 ScaleTo{2.0f, 2.0f, 1.0f};
    float ScaleTime = 1.0f;  // rates
    float ColorTime = 2.0f;
    float ColorFadeTime = 2.0f;
    float RotationSpeed = 60.0f;  // degrees a second
    bool grow = false;
    float speed = 1.0f;
    float alpha = 0.0f;

    // Starts the ring again at `speed` times its authored pace.
    void Init(float jumpSpeed);
    void ToggleGrow() { grow = !grow; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Glow {
        engine::Ref<engine::Billboard> glow;
        engine::vec4 own;
    };
    engine::Routine ToggleGrowAfter(double seconds);
    void WriteAlpha();

    std::vector<Glow> glows_;
    engine::RoutineHandle growAt_;
    engine::RoutineHandle fadeAt_;
};
