#pragma once
// The game's one visual language: colours, type sizes and motion, kept in one place so
// every screen reads as the same game.
#include <cstdint>

#include "engine/scene/math.h"

struct Look {
    // 0xRRGGBB with an alpha from 0 to 1.
    static engine::vec4 Rgb(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
                static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
    }

    // Space is dark: near-black blue backgrounds, translucent navy panels.
    static engine::vec4 SpaceDeep() { return Rgb(0x070B1A); }
    static engine::vec4 SpaceHigh() { return Rgb(0x101A3A); }
    static engine::vec4 Panel() { return Rgb(0x14204A, 0.85f); }
    static constexpr float PanelCornerRadius = 24.0f;
    static constexpr float PanelRim = 2.0f;
    // On the galaxy map the galaxy is drawn above the list; the flight opens the view to the whole screen.
    static constexpr engine::vec4 MapViewport{0.0f, 0.42f, 1.0f, 0.58f};

    // Accents carry meaning and nothing else.
    static engine::vec4 Atom() { return Rgb(0x39D7FF); }
    static engine::vec4 Diamond() { return Rgb(0xFF4FB3); }
    static engine::vec4 Positive() { return Rgb(0x5CFF8A); }
    // Deeper than a bright red, so it stays apart from white and green prices for players who
    // tell red from green poorly (tests/app/palette_test.cpp).
    static engine::vec4 Negative() { return Rgb(0xC84040); }
    static engine::vec4 LayerMessage() { return Rgb(0xFFF100); }
    static engine::vec4 Locked() { return Rgb(0x6B7390); }
    static engine::vec4 White() { return Rgb(0xFFFFFF); }

    // Type scale, in reference pixels.
    static constexpr int TextSmall = 28;
    static constexpr int TextBody = 36;
    static constexpr int TextTitle = 48;
    static constexpr int TextLarge = 64;
    static constexpr int TextHuge = 96;

    // Nothing important closer than this to an edge.
    static constexpr float SafeMargin = 48.0f;
    static constexpr float PrimaryButtonHeight = 120.0f;

    // The layout of both modes' HUDs, in reference pixels.
    struct Hud {
        static constexpr float TopRow = 96.0f;
        static constexpr float SideButton = 104.0f;
        static constexpr float SideSlot = 150.0f;
        // The balance: the atom icon, the balance and the production line under it.
        static constexpr float BalanceHeight = 236.0f;
        static constexpr float BonusBarHeight = 80.0f;
        // The bottom panel's list: its header and one row.
        static constexpr float ListHeader = 120.0f;
        static constexpr float RowHeight = 140.0f;
        static constexpr float BottomHeight = 600.0f;
        static constexpr float SinglePlanetBottomHeight = 620.0f;
        // Where the single planet's next-galaxy button sits: just above its bottom panel.
        static constexpr float NextGalaxyFromBottom = SafeMargin + SinglePlanetBottomHeight + 24.0f;
        static engine::vec4 Gold() { return Rgb(0xFFD45C); }
    };
};
