/*
 * Loads and stores the statistics as one JSON record and adds up earnings as single atoms, so
 * amounts from different money levels can be summed.
 */
#include "core/play_stats.h"

#include <cmath>
#include <numeric>

#include "core/stored_record.h"
#include "engine/prefs/player_prefs.h"

PlayStats PlayStats::Load() { return stored_record::Read<PlayStats>(PREF_PLAY_STATS).value_or(PlayStats{}); }

void PlayStats::Store() const { engine::PlayerPrefs::SetString(PREF_PLAY_STATS, engine::ToJson(*this)); }

double PlayStats::SingleAtoms(std::int64_t count, int moneyLevel) {
    // Each level is a factor of 1000: 5 atoms at level 2 are 5,000,000.
    return static_cast<double>(count) * std::pow(1000.0, static_cast<double>(moneyLevel));
}

void PlayStats::EarnAtoms(int galaxy, double singleAtoms) {
    // Written as !(x > 0) so that NaN is refused too; once added, it would stay in the sum.
    if (galaxy < 1 || galaxy > GalaxyCount || !(singleAtoms > 0.0)) return;
    // A loaded list may be shorter; this makes the index below valid.
    atomsEarned.resize(GalaxyCount, 0.0);
    atomsEarned[static_cast<size_t>(galaxy - 1)] += singleAtoms;
}

void PlayStats::NoteProduction(double singleAtomsPerSecond) {
    if (singleAtomsPerSecond > bestProduction) bestProduction = singleAtomsPerSecond;
}

double PlayStats::TotalAtomsEarned() const { return std::accumulate(atomsEarned.begin(), atomsEarned.end(), 0.0); }

double PlayStats::AtomsEarnedIn(int galaxy) const {
    if (galaxy < 1 || galaxy > static_cast<int>(atomsEarned.size())) return 0.0;
    return atomsEarned[static_cast<size_t>(galaxy - 1)];
}
