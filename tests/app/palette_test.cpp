// The shipped palette as players with the common colour-vision deficiencies see it: each state
// pair the game tells apart by colour keeps a contrast ratio of at least 3 after the full
// simulations of Machado, Oliveira and Fernandes (2009) for protanopia, deuteranopia and
// tritanopia, applied to linear RGB. The ratio is the usual relative-luminance one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "app/look.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix toSeen;
};

const Vision kVisions[] = {
    {"typical", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double Linear(float channel) {
    const double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double SeenLuminance(engine::vec4 color, const Matrix& toSeen) {
    const std::array<double, 3> linear{Linear(color.r), Linear(color.g), Linear(color.b)};
    constexpr std::array<double, 3> kWeights{0.2126, 0.7152, 0.0722};
    double luminance = 0.0;
    for (size_t row = 0; row < 3; ++row) {
        double seen = 0.0;
        for (size_t column = 0; column < 3; ++column) seen += toSeen[row][column] * linear[column];
        luminance += kWeights[row] * std::clamp(seen, 0.0, 1.0);
    }
    return luminance;
}

double Contrast(engine::vec4 a, engine::vec4 b, const Matrix& toSeen) {
    const double la = SeenLuminance(a, toSeen), lb = SeenLuminance(b, toSeen);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(PaletteTest, AffordableAndUnaffordableStayApartUnderEveryColourVision) {
    struct Pair {
        const char* what;
        engine::vec4 affordable;
        engine::vec4 unaffordable;
    };
    const Pair pairs[] = {
        {"the planet list's price", Look::White(), Look::Negative()},
        {"the look's accents", Look::Positive(), Look::Negative()},
    };
    for (const Pair& pair : pairs) {
        for (const Vision& vision : kVisions) {
            const double ratio = Contrast(pair.affordable, pair.unaffordable, vision.toSeen);
            EXPECT_GE(ratio, 3.0) << pair.what << " under " << vision.name;
            std::printf("%-24s %-13s %.2f\n", pair.what, vision.name, ratio);
        }
    }
}

TEST(PaletteTest, TheRedPriceStaysReadableOnTheListsPanel) {
    EXPECT_GE(Contrast(Look::Negative(), Look::Rgb(0x14204A), kVisions[0].toSeen), 3.0);
}

}  // namespace
