/*
 * Reads and writes two player choices in the preference store and keeps no copy, so a change shows
 * at the next read.
 */
#include "core/game_options.h"

#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

NumberNotation GameOptions::GetNumberNotation() {
    const int stored = PlayerPrefs::GetInt(PREF_NUMBER_NOTATION, 0);
    // Checked before the cast, so a stored 3 or -1 never becomes an enum value without a name.
    return stored > 0 && stored < NotationCount ? static_cast<NumberNotation>(stored) : NumberNotation::Suffixes;
}

void GameOptions::SetNumberNotation(NumberNotation notation) {
    PlayerPrefs::SetInt(PREF_NUMBER_NOTATION, static_cast<int>(notation));
}

NumberNotation GameOptions::NextNotation(NumberNotation notation) {
    // Wraps at the end: Engineering gives (2 + 1) % 3 = 0, Suffixes.
    return static_cast<NumberNotation>((static_cast<int>(notation) + 1) % NotationCount);
}

bool GameOptions::IsXMaxAffordable() { return PlayerPrefs::GetInt(PREF_XMAX_AFFORDABLE, 0) == 1; }

void GameOptions::SetXMaxAffordable(bool affordable) { PlayerPrefs::SetInt(PREF_XMAX_AFFORDABLE, affordable ? 1 : 0); }
