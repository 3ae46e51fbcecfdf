#pragma once
// The body that stands in a planet set where no buildable planet exists yet: it glows and
// takes no build-up, so purchases and saved grades leave it as it is. Placed by no shipped
// planet set; a set that runs out of planets would carry it.
#include <string>

#include "bodies/base_planet_script.h"

namespace engine {
class GameObject;
}

class ToBeContinueScript : public BasePlanetScript {
public:
    engine::Ref<engine::GameObject> glowParticle;

    void AddPieces(int, bool) override {}
    void InitData(int _grade, const std::string& _name) override;
    // It has no complete look to swap to.
    void SwapPlanet() {}

protected:
    void Start() override { ShowGlow(); }

private:
    void ShowGlow();
};
