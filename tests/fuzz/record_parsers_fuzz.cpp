// Fuzz target for every text the game reads back from its store: the progress, single-planet,
// statistics, satellite and achievement records, the stored dates, the keys checked on load
// (the wheel's and check-in's dates, the analytics device id) and the export/backup format.
// Any input must be refused cleanly or read, repaired into range, and written back as a text
// that reads again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "bodies/sate_data.h"
#include "bodies/satellite_data.h"
#include "core/all_planet_data.h"
#include "core/date_tools.h"
#include "core/play_stats.h"
#include "core/record_repair.h"
#include "core/single_planet_entity.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_export.h"
#include "rewards/ach_data.h"
#include "rewards/achievement_data.h"

namespace {

// Stops the run with the input kept, as a sanitizer report would.
void Require(bool condition) {
    if (!condition) std::abort();
}

template <typename Record, typename RepairFunction>
void ReadRepairAndWriteBack(std::string_view text, RepairFunction repair) {
    Record record;
    if (!engine::FromJson(text, record)) return;
    repair(record);
    Require(repair(record).empty());  // a repaired record is in range
    Record again;
    Require(static_cast<bool>(engine::FromJson(engine::ToJson(record), again)));
    Require(again == record);
}

void ReadAchievements(std::string_view text) {
    AchDictionary dictionary;
    if (!AchDictionary::FromText(text, dictionary)) return;
    AchievementData::Repair(dictionary);
    Require(AchievementData::Repair(dictionary).empty());
    AchDictionary again;
    Require(static_cast<bool>(AchDictionary::FromText(dictionary.ToText(), again)));
    Require(again.size() == dictionary.size());
}

void ReadDates(const std::string& text) {
    if (const auto stamp = DateTools::ParseLocalDateTime(text)) {
        Require(DateTools::ParseLocalDay(text).has_value());
        DateTools::LocalDay(*stamp);
    }
    if (const auto day = DateTools::ParseLocalDay(text)) Require(*day >= 10101 && *day <= 99991231);
}

// The text under every key checked on load: repaired once, then left as it is.
void RepairKeys(const std::string& text) {
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
    for (const char* key : {"PREF_LAST_LOGIN_DATE", "GIFT_NEXT_FREE_TIME", "PREF_ANALYTICS_DEVICE_ID"}) {
        engine::PlayerPrefs::SetString(key, text);
    }
    record_repair::RepairRecordKeys();
    Require(record_repair::RepairRecordKeys().empty());
    engine::PlayerPrefs::SetBackend(nullptr);
}

void ReadExportAndWriteBack(std::string_view text) {
    engine::PrefEntries entries;
    if (!engine::PrefsFromExport(text, entries)) return;
    record_repair::ProblemWithRecords(entries);
    engine::PrefEntries again;
    Require(static_cast<bool>(engine::PrefsFromExport(engine::PrefsToExport(entries), again)));
    Require(again.size() == entries.size());
}

template <typename Record>
auto Repairs() {
    return [](Record& record) { return record_repair::Repair(record); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetMinimumLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadRepairAndWriteBack<AllPlanetData>(text, Repairs<AllPlanetData>());
    ReadRepairAndWriteBack<SinglePlanetEntity>(text, Repairs<SinglePlanetEntity>());
    ReadRepairAndWriteBack<PlayStats>(text, Repairs<PlayStats>());
    ReadRepairAndWriteBack<AllSateData>(text, [](AllSateData& all) { return SatelliteData::Repair(all); });
    ReadAchievements(text);
    ReadDates(text);
    RepairKeys(text);
    ReadExportAndWriteBack(text);
    return 0;
}
