#pragma once
// The single star of galaxies 1 and 5. Built like a planet (its models are named "Sun" in both),
// with a brighter glow and a flame once complete.
#include "bodies/normal_planet.h"

class SunScript : public NormalPlanet {
public:
    engine::Ref<engine::Transform> outFireEffect;

protected:
    float GlowScale(int glowGrade) const override { return 4.0f * (1.0f + 0.3f * static_cast<float>(glowGrade)); }
    float GlowScaleOnLeaving() const override { return 16.0f; }
    void OnWholeModelPlaced(bool complete) override;
    void OnCompleteSwapRequested() override { ShowFire(); }

private:
    void ShowFire();
};
