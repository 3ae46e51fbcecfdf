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
    static engine::vec4 Negative() { return Rgb(0xFF5A5A); }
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
};
