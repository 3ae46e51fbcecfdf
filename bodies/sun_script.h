#pragma once
// The single star of galaxies 1 and 5. Built like a planet, but named "Sun" in every galaxy,
// loaded from the galaxy-1 or galaxy-5 models, with a brighter glow and a flame once complete.
#include "bodies/normal_planet.h"

class SunScript : public NormalPlanet {
public:
    engine::Ref<engine::Transform> outFireEffect;

protected:
    std::string NameInPaths() const override;
    std::string SeparatePath(int layer) const override;
    std::string ContainerName(int layer) const override;
    std::string WholePath(int layer) const override;
    float GlowScale(int glowGrade) const override { return 4.0f * (1.0f + 0.3f * static_cast<float>(glowGrade)); }
    float GlowScaleOnLeaving() const override { return 16.0f; }
    void OnWholeModelPlaced(bool complete) override;
    void OnCompleteSwapRequested() override { ShowFire(); }

private:
    int ModelGalaxy() const;
    void ShowFire();
};
