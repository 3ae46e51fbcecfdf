#pragma once
// Small global settings kept in the preferences store (sound, vibration, first play, diamonds,
// the daily free rewards), the display of atom amounts with unit suffixes, and the regional
// check. Every accessor goes straight to the store: nothing is cached, so a value one screen
// writes is seen at once by every other.
#include <array>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "core/game_options.h"

class Constants {
public:
    Constants() = delete;

    // Preference keys (all integers).
    static constexpr std::string_view PREF_USE_AUDIO = "PREF_USE_AUDIO";
    static constexpr std::string_view PREF_USE_VIBER = "PREF_USE_VIBER";
    static constexpr std::string_view PREF_IS_FIRST_PLAY = "PREF_IS_FIRST_PLAY";
    static constexpr std::string_view DIAMOND_COUNT = "DIAMOND_COUNT";
    static constexpr std::string_view PREF_TODAY_FREE_REWARD_COUNT = "PREF_TODAY_FREE_REWARD_COUNT";

    // Unit suffixes by money level: each level is a factor of 1000.
    static constexpr std::array<std::string_view, 10> MoneyLevelKey{" ", "K", "M", "B", "C", "D", "E", "F", "G", "H"};

    // Diamonds. Spending callers check first, then add the negative price.
    static int GetDiamondCount();
    static void SetDiamondCount(int count);
    static void AddDiamondCount(int number);
    static bool CheckDiamondEnough(int number);

    // Switches: on only when the stored value is exactly 1. The setters return what they stored.
    static bool IsUseAudio();
    static bool SetUseAudio(bool use);
    static bool IsUseViber();
    static bool SetUseViber(bool use);

    // First run: true until a galaxy is chosen for the first time.
    static bool IsFirstPlay();
    static void NoFirstPlay();

    // Rewards the player may still take today without watching a video.
    static int GetTodayFreeRewardNum();
    static void SetTodayFreeRewardNum(int freeCount);

    // An atom count at the current money level, as shown on screen ("12.35K", or "1.23e4" and
    // "12.35e3" in the other notations). Callers that keep the money level or the galaxy in
    // memory pass it.
    static std::string FormatBigMoney(int num, int moneyLevel = GameData::GetMoneyNumLevel(),
                                      NumberNotation notation = GameOptions::GetNumberNotation());
    // An amount in the planet list, whose suffix follows the galaxy being played.
    static std::string FormatBigMoneyListItem(int num, int galaxy = GameData::GetCurrentGalaxyIndex(),
                                              NumberNotation notation = GameOptions::GetNumberNotation());
    // Any number of single atoms (a lifetime total), in the same format: counted in the smallest
    // money level whose unit keeps it within a count.
    static std::string FormatAtoms(double atoms, NumberNotation notation = GameOptions::GetNumberNotation());

    // UTC+8 and a Simplified Chinese system: the shop entry points are hidden there.
    static bool IsChinaMainland();
};
