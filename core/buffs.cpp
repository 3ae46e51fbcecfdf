/*
 * Passes each buff time straight to PlayerPrefs under its own key; an unset key reads as zero
 * seconds left, or as DefaultAutoTime for the purchase length.
 */
#include "core/buffs.h"

#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

int Buffs::GetBoostLeftTime() { return PlayerPrefs::GetInt(BUFF_BOOST_LEFT_TIME, 0); }
void Buffs::SetBoostLeftTime(int sec) { PlayerPrefs::SetInt(BUFF_BOOST_LEFT_TIME, sec); }
int Buffs::GetAutoLeftTime() { return PlayerPrefs::GetInt(BUFF_AUTO_LEFT_TIME, 0); }
void Buffs::SetAutoLeftTime(int sec) { PlayerPrefs::SetInt(BUFF_AUTO_LEFT_TIME, sec); }
int Buffs::GetAutoTime() { return PlayerPrefs::GetInt(PREFS_AUTO_TIME, DefaultAutoTime); }
void Buffs::SetAutoTime(int sec) { PlayerPrefs::SetInt(PREFS_AUTO_TIME, sec); }

// Writes the defaults instead of deleting the keys, so the entries exist afterwards and
// GetAutoTime answers 90.
void Buffs::Clear() {
    SetBoostLeftTime(0);
    SetAutoLeftTime(0);
    SetAutoTime(DefaultAutoTime);
}
