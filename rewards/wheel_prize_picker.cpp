/*
 * Draws a sector at random by weight and works out the turn that brings it under the pointer.
 */
#include "rewards/wheel_prize_picker.h"

#include <cmath>
#include <utility>

WheelPrizePicker::WheelPrizePicker(std::vector<float> weightsPercent) : probability_(std::move(weightsPercent)) {
    for (float& p : probability_) p /= 100.0f;
}

float WheelPrizePicker::ItemAngle() const {
    return probability_.empty() ? 0.0f : 360.0f / static_cast<float>(probability_.size());
}

std::size_t WheelPrizePicker::GetPrizeId(std::mt19937& random) const {
    float total = 0.0f;
    for (float p : probability_) total += p;
    const float range = std::floor(total * 1000.0f);
    if (!(range > 0.0f)) return 0;
    std::uniform_real_distribution<float> draw(0.0f, range);
    return IndexOf(draw(random) / 1000.0f);
}

// With weights 25 and 20, a draw of 0.3 falls between 0.25 and 0.45 and gives index 1.
std::size_t WheelPrizePicker::IndexOf(float b) const {
    float before = 0.0f;
    for (std::size_t i = 0; i < probability_.size(); ++i) {
        const float upTo = before + probability_[i];
        if (before <= b && b < upTo) return i;
        before = upTo;
    }
    return 0;
}

// Adds three whole turns: index 2 of 8 gives -90 - 1080 = -1170, plus offset.
float WheelPrizePicker::TargetAngle(std::size_t index, float offset) const {
    const float sector = std::fmod(-ItemAngle() * static_cast<float>(index), 360.0f);
    return sector - 1080.0f + offset;
}
