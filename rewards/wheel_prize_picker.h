#pragma once
// The lucky wheels pick the prize first, by weight, and only then turn to it: the spin
// never decides the prize.
#include <cstddef>
#include <random>
#include <vector>

class WheelPrizePicker {
public:
    // Weights in percent, in wheel order.
    explicit WheelPrizePicker(std::vector<float> weightsPercent);

    // Index of the chosen prize; 0 when the draw falls on the very end of the range.
    std::size_t GetPrizeId(std::mt19937& random) const;
    // Where the wheel stops for prize `index`: three turns past its sector, `offset`
    // degrees (within +-20) from the sector's centre.
    float TargetAngle(std::size_t index, float offset) const;
    float ItemAngle() const;

private:
    std::size_t IndexOf(float b) const;
    std::vector<float> probability_;
};
