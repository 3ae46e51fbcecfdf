#pragma once
// A jump through the rings: it carries an "avatar" with its moving effect. The rings start
// (each `WarpJumpTunnel` fading in and out on its own delays); at the rings' start delay the
// moving effect swells, at the moving effect's start delay it rushes from its start point to
// its end point and shrinks away (or grows, for a jump inward), the avatar with it. Every
// pace is the jump's speed times the authored one.
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
class WarpJumpTunnel;

class WarpJumpEffect : public engine::Component {
public:
    bool isIn = false;
    engine::Ref<engine::ParticleSystem> warpRings;    // its start delay times the ring phase
    engine::vec3 warpRangeScale{1.0f, 1.0f, 1.2f};
    engine::Ref<engine::ParticleSystem> warpMoveing;  // its start delay times the warp phase
    engine::Ref<engine::Transform> ShipPos;
    float ShipJumpSpeed = 1.0f;
    engine::vec3 ShipJumpStartPoint{0.0f};
    engine::vec3 ShipJumpEndPoint{0.0f};
    bool isPlayAwake = false;
    bool isRings = false;
    bool isWarping = false;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;  // gathered at each jump

    void Init(engine::Transform* avatar, float speed);
    void OnRingsScale() { isRings = true; }
    void OnWarpScale() { isWarping = true; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Phases(float speed);
    // The particle systems and the rings at and below `below`.
    void Gather(engine::Transform& below, std::vector<WarpJumpTunnel*>& rings);
    void CarryAvatar();

    engine::RoutineHandle phases_;
};
