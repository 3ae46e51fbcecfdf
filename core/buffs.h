#pragma once
// The timed buffs kept from one run of the game to the next: seconds left of the boost and of
// auto-tap, and the seconds one auto-tap purchase gives (raised with diamonds by its offer).
// The HUD runs the buffs; the developer reset clears them. Every accessor goes to the store.
#include <string_view>

class Buffs {
public:
    Buffs() = delete;

    static constexpr std::string_view BUFF_BOOST_LEFT_TIME = "BUFF_BOOST_LEFT_TIME";
    static constexpr std::string_view BUFF_AUTO_LEFT_TIME = "BUFF_AUTO_LEFT_TIME";
    static constexpr std::string_view PREFS_AUTO_TIME = "PREFS_AUTO_TIME";
    static constexpr int DefaultAutoTime = 90;

    static int GetBoostLeftTime();
    static void SetBoostLeftTime(int sec);
    static int GetAutoLeftTime();
    static void SetAutoLeftTime(int sec);
    static int GetAutoTime();
    static void SetAutoTime(int sec);
    // No buff running, and auto-tap back to its first purchase.
    static void Clear();
};
