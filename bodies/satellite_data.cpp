/*
 * Keeps the satellites of all galaxies as one JSON text in the player preferences, seeded from a
 * shipped file. Reads go through ReadStored, which falls back to the shipped text when the stored
 * one is empty or unreadable; ObtainedCount alone parses the store by itself. Writes go through
 * Store, which replaces one galaxy's list inside the full record. Lists are handed out as copies,
 * so a caller's changes last only once they are given to SaveSateData or Buy.
 */
#include "bodies/satellite_data.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/constants.h"
#include "core/record_repair.h"
#include "core/stored_record.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

// Repair uses the list of each galaxy up to this number without a null test, so ListOf must know
// them all.
constexpr int kGalaxies = 6;
// A satellite's slot and planet count bodies of one system; its gain is a percentage shown.
constexpr int kIndexMax = 63;
constexpr int kGainMax = 1000;

// The stored copy; an unreadable one is kept as a backup and the shipped copy takes its place,
// so a damaged store costs the satellites, never the game. One with values out of range is
// repaired and stored again, its text kept first.
AllSateData ReadStored(engine::Resources& resources) {
    const std::string shipped = SatelliteData::ReadFile(resources);
    std::string text = PlayerPrefs::GetString(SatelliteData::PREF_SATELLITE_DATA, "");
    // First use: the shipped text becomes the player's copy, so later reads find it in the store.
    if (text.empty()) {
        text = shipped;
        PlayerPrefs::SetString(SatelliteData::PREF_SATELLITE_DATA, text);
    }
    Log::Debug("SateStr: " + text);
    AllSateData all;
    if (auto result = engine::FromJson(text, all); !result) {
        stored_record::SetAsideUnreadable(SatelliteData::PREF_SATELLITE_DATA, text, result.error());
        PlayerPrefs::SetString(SatelliteData::PREF_SATELLITE_DATA, shipped);
        PlayerPrefs::Save();
        // A failed parse may have filled part of the record, so it is emptied before the shipped
        // text is read into it.
        all = AllSateData();
        (void)engine::FromJson(shipped, all);
        return all;
    }
    stored_record::StoreRepaired(SatelliteData::PREF_SATELLITE_DATA, text, engine::ToJson(all), SatelliteData::Repair(all));
    size_t count = 0;
    for (int galaxy = 1; galaxy <= 6; ++galaxy) count += all.ListOf(galaxy)->size();
    Log::Info(fmt::format("SateStr: {} satellites ({} bytes)", count, text.size()));
    return all;
}

// Passes over the store entirely. A parse error is only logged, and the caller gets the record
// without being told.
AllSateData Shipped(engine::Resources& resources) {
    AllSateData all;
    if (auto result = engine::FromJson(SatelliteData::ReadFile(resources), all); !result) {
        Log::Error(fmt::format("{}: the satellite list cannot be read ({})", SatelliteData::jsonFilePath,
                               result.error()));
    }
    return all;
}

void Store(int galaxyIndex, std::vector<SateData> sateDatas, engine::Resources& resources) {
    // All galaxies share one key, so the full record is read first; writing the new list alone
    // would lose the other five.
    AllSateData all = ReadStored(resources);
    std::vector<SateData>* list = all.ListOf(galaxyIndex);
    if (!list) return;
    *list = std::move(sateDatas);
    PlayerPrefs::SetString(SatelliteData::PREF_SATELLITE_DATA, engine::ToJson(all));
}

}  // namespace

std::string SatelliteData::ReadFile(engine::Resources& resources) {
    const auto asset = resources.LoadText(jsonFilePath);
    if (!asset) {
        Log::Error(fmt::format("{}: missing", jsonFilePath));
        return "";
    }
    return asset->text();
}

std::vector<SateData> SatelliteData::GetSateData(int galaxyIndex, engine::Resources& resources) {
    // An unknown galaxy is turned away before the store is touched, and the dereference below
    // relies on that.
    if (!AllSateData().ListOf(galaxyIndex)) return {};
    AllSateData all = ReadStored(resources);
    return *all.ListOf(galaxyIndex);
}

// Positions in this shorter list differ from those in the full one. Do not pass it to Buy or
// SaveSateData, which store the list they get as the galaxy's whole list and would drop the locked
// records.
std::vector<SateData> SatelliteData::GetAllUnlockSates(int galaxyIndex, engine::Resources& resources) {
    std::vector<SateData> unlocked;
    for (const SateData& sate : GetSateData(galaxyIndex, resources)) {
        if (sate.unlock) unlocked.push_back(sate);
    }
    return unlocked;
}

// Sets the preference without calling PlayerPrefs::Save; Buy makes that call itself.
void SatelliteData::SaveSateData(int galaxyIndex, const std::vector<SateData>& sateDatas,
                                 engine::Resources& resources) {
    Store(galaxyIndex, sateDatas, resources);
}

std::vector<SateData> SatelliteData::GetShippedSateData(int galaxyIndex, engine::Resources& resources) {
    AllSateData shipped = Shipped(resources);
    const std::vector<SateData>* list = shipped.ListOf(galaxyIndex);
    return list ? *list : std::vector<SateData>{};
}

void SatelliteData::ClearSateData(int galaxyIndex, engine::Resources& resources) {
    if (!AllSateData().ListOf(galaxyIndex)) return;
    Store(galaxyIndex, GetShippedSateData(galaxyIndex, resources), resources);
}

// Has no resources to fall back on, so it neither seeds nor repairs the store, and an unreadable
// text counts as 0. It counts isGet, not level.
int SatelliteData::ObtainedCount(int galaxyIndex) {
    AllSateData all;
    if (!engine::FromJson(PlayerPrefs::GetString(PREF_SATELLITE_DATA, ""), all)) return 0;
    const std::vector<SateData>* list = all.ListOf(galaxyIndex);
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->begin(), list->end(), [](const SateData& s) { return s.isGet; }));
}

std::vector<std::string> SatelliteData::Repair(AllSateData& all) {
    std::vector<std::string> repaired;
    for (int galaxy = 1; galaxy <= kGalaxies; ++galaxy) {
        std::vector<SateData>& list = *all.ListOf(galaxy);
        for (size_t i = 0; i < list.size(); ++i) {
            SateData& sate = list[i];
            const auto field = [&](const char* name) { return fmt::format("sateDataList{}[{}].{}", galaxy, i, name); };
            // maxLevel comes first because it is the upper limit for level: a stored maxLevel 5
            // with level 3 becomes 1 and 1.
            record_repair::Clamp(sate.maxLevel, 1, 1, field("maxLevel"), repaired);
            record_repair::Clamp(sate.level, 0, sate.maxLevel, field("level"), repaired);
            record_repair::Clamp(sate.id, 0, kIndexMax, field("id"), repaired);
            record_repair::Clamp(sate.planetIndex, 0, kIndexMax, field("planetIndex"), repaired);
            record_repair::Clamp(sate.gain, 0, kGainMax, field("gain"), repaired);
            // The upper limit is the largest int, so only a negative price can be changed.
            record_repair::Clamp(sate.upgradeMoney, 0, std::numeric_limits<int>::max(), field("upgradeMoney"), repaired);
        }
    }
    return repaired;
}

// Only parses: values out of range are not reported, and nothing is stored.
std::string SatelliteData::ProblemWith(std::string_view text) {
    AllSateData all;
    const auto result = engine::FromJson(text, all);
    return result ? "" : result.error();
}

// With 10 bodies and last unlocked index 4, satellites of planets 0 to 3 open and planet 4's must
// wait. At index 9 everyBody holds, which is the only way the last planet's satellites open.
// Nothing is locked again, and storing the list is up to the caller.
bool SatelliteData::ApplyUnlockRule(std::vector<SateData>& sateDatas, int lastUnlockedIndex, int bodyCount) {
    const bool everyBody = lastUnlockedIndex >= bodyCount - 1;
    bool changed = false;
    for (SateData& sate : sateDatas) {
        if (sate.unlock || !(sate.planetIndex < lastUnlockedIndex || everyBody)) continue;
        sate.unlock = true;
        changed = true;
    }
    return changed;
}

// All checks come before the first change, so a refused purchase leaves diamonds and list as they
// were. The list must be the galaxy's complete one, since it replaces the stored list.
SatelliteData::BuyResult SatelliteData::Buy(int galaxyIndex, std::vector<SateData>& sateDatas, int position,
                                            engine::Resources& resources) {
    if (position < 0 || position >= static_cast<int>(sateDatas.size())) return BuyResult::NoSuchSatellite;
    SateData& sate = sateDatas[static_cast<size_t>(position)];
    // Tested before the lock, so a bought satellite reports AlreadyBought whatever its unlock flag
    // says.
    if (sate.level != 0) return BuyResult::AlreadyBought;
    if (!sate.unlock) return BuyResult::Locked;
    if (!Constants::CheckDiamondEnough(Price)) return BuyResult::NotEnoughDiamonds;
    Constants::AddDiamondCount(-Price);
    sate.level += 1;
    // Set together with level, because ObtainedCount looks at this flag alone.
    sate.isGet = true;
    Store(galaxyIndex, sateDatas, resources);
    // Comes last so that the save includes the list just stored.
    PlayerPrefs::Save();
    return BuyResult::Bought;
}
