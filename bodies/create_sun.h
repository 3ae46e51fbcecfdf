#pragma once
// The star-forming cloud of the opening: every frame it follows the opening's atom count,
// thinning the cloud and its asteroid belt as the count climbs, shows the star from 50 and
// clears the cloud away at 100, after which it stays still.
#include "bodies/opening_count.h"
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}
class AsteroidBelt;

class CreateSun : public engine::Component {
public:
    // The count at which the star shows, and the one at which the cloud is gone.
    static constexpr int SunCount = 50;
    static constexpr int OpenCount = 100;
    // The belt's rocks at full scale.
    static constexpr float BeltAsteroids = 15000.0f * 0.5f;

    int nowTouchCount = 0;
    engine::Ref<engine::GameObject> startCloud;  // its children are the cloud's parts
    engine::Ref<engine::GameObject> sun;
    bool isOpen = false;
    float outScale = 0.0f;
    engine::Ref<AsteroidBelt> sgtBeltSimple;
    Port<OpeningCount> camBigbangMove;

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyScale();
};
