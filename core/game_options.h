#pragma once
// Choices beyond the standard settings, each off until the player picks it, so the game plays
// as it always has: how big numbers are written, and whether xMax buys as many grades as the
// balance pays for. Like every setting they are read straight from the store.
#include <string_view>

enum class NumberNotation {
    Suffixes = 0,     // 12.35K, 1M
    Scientific = 1,   // 1.23e4
    Engineering = 2,  // 12.35e3: exponents in steps of three
};

class GameOptions {
public:
    GameOptions() = delete;

    static constexpr std::string_view PREF_NUMBER_NOTATION = "PREF_NUMBER_NOTATION";
    static constexpr std::string_view PREF_XMAX_AFFORDABLE = "PREF_XMAX_AFFORDABLE";
    static constexpr int NotationCount = 3;

    // A stored value that names no notation reads as the suffixes.
    static NumberNotation GetNumberNotation();
    static void SetNumberNotation(NumberNotation notation);
    // The next notation in the settings screen's cycle.
    static NumberNotation NextNotation(NumberNotation notation);

    // On only when the stored value is exactly 1.
    static bool IsXMaxAffordable();
    static void SetXMaxAffordable(bool affordable);
};
