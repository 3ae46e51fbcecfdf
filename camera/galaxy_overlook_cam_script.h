#pragma once
// The galaxy overview's camera: a label over each galaxy, shown for the first galaxy and for
// any galaxy that is more than 80 % built. Taps do nothing here.
#include <array>

#include "camera/overlook_labels.h"

struct AllPlanetData;

class GalaxyOverlookCamScript : public OverlookLabels {
public:
    static constexpr int kShowPercent = 80;

    std::array<int, 6> percentArray{};

    // Completion of galaxies 1 to 6 by their body counts in the catalogue: the share of bodies
    // unlocked out of one more than the galaxy holds, or 100 once the last body is at its top
    // grade. A galaxy without a list reads 0.
    static std::array<int, 6> Percentages(const AllPlanetData& record);

protected:
    void Prepare() override;
    engine::Text* LabelText(engine::GameObject& label) const override;
    std::string NameTerm(const engine::Transform& target) const override;
    bool StartsShown(size_t index) const override { return Visible(index); }
    void Reveal(size_t index) override;
    void Size(size_t index, float distance) override;

private:
    bool Visible(size_t index) const;
};
