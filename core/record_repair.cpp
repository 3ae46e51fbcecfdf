/*
 * Brings stored progress back into the ranges the game can work with, and tells whether stored
 * texts can be parsed at all. The Repair overloads change a record in memory and return the names
 * of the changed fields; they write nothing to the store, so keeping the original text is left to
 * the caller. RepairRecordKeys works on single keys and writes the store itself, calling
 * KeepBackup before each replacement. The ProblemWith functions only read: they parse the entries
 * they are given and return the reason for a failure, with an empty string meaning no problem.
 */
#include "core/record_repair.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "core/buffs.h"
#include "core/date_tools.h"
#include "core/game_data.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

namespace record_repair {
namespace {

constexpr int kGalaxyCount = 6;
constexpr int kMoneyLevelMax = 5;
// Keys other parts of the game own and read, checked here with the rest on load.
constexpr std::string_view kKeepLoginDays = "PREF_KEEP_LOGIN_DAYS";
constexpr int kCycleDays = 7;
constexpr std::string_view kLastLoginDate = "PREF_LAST_LOGIN_DATE";
constexpr std::string_view kFreeSpinTime = "GIFT_NEXT_FREE_TIME";
constexpr std::string_view kDeviceId = "PREF_ANALYTICS_DEVICE_ID";
// Thirty days: far beyond any buff bought, and two of them still add up within an int.
constexpr int kBuffSecondsMax = 30 * 24 * 3600;

// A body's highest grade is the sum of its pieces: pieces of 10, 20 and 30 give a maximum of 60.
// No pieces give 0, which forces the grade to 0.
int GradeMax(int galaxy, size_t position) {
    const auto pieces = GameData::PiecesOf(galaxy, static_cast<int>(position));
    return std::accumulate(pieces.begin(), pieces.end(), 0);
}

// Only a value stored as an int is checked; an absent key or one of another type is left as it is.
// With a range of 0 to 5, a stored 9 is backed up as the text "9" and replaced by 5.
void ClampKey(std::string_view key, int low, int high, std::vector<std::string>& repaired) {
    const auto stored = PlayerPrefs::Backend()->Get(key);
    const int* value = stored ? std::get_if<int>(&*stored) : nullptr;
    if (value == nullptr || (*value >= low && *value <= high)) return;
    KeepBackup(key, std::to_string(*value));
    PlayerPrefs::SetInt(key, std::clamp(*value, low, high));
    repaired.emplace_back(key);
}

// A text key the game parses: one it cannot read is kept and emptied, which the reader takes
// as never set.
void ClearUnreadableText(std::string_view key, bool (*readable)(std::string_view),
                         std::vector<std::string>& repaired) {
    const auto stored = PlayerPrefs::Backend()->Get(key);
    if (!stored) return;
    const auto* text = std::get_if<std::string>(&*stored);
    // Empty text passes without calling the reader, so a key emptied here is not repaired again on
    // the next load. A value stored as another type gives a null pointer and goes on to be
    // replaced.
    if (text != nullptr && (text->empty() || readable(*text))) return;
    KeepBackup(key, PlayerPrefs::GetText(key).value_or(""));
    PlayerPrefs::SetString(key, "");
    repaired.emplace_back(key);
}

bool ReadableDateTime(std::string_view text) { return DateTools::ParseLocalDateTime(text).has_value(); }
bool ReadableDay(std::string_view text) { return DateTools::ParseLocalDay(text).has_value(); }

// The analytics device id, as the game makes it: a few letters and digits.
bool ReadableDeviceId(std::string_view text) {
    return text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_';
           });
}

template <typename Record>
std::string ProblemWith(const engine::PrefEntries& entries, std::string_view key) {
    // The text is parsed into a scratch record that is then dropped; only the parser's error is
    // kept.
    return ProblemWithText(entries, key, [](std::string_view text) {
        Record record;
        const auto result = engine::FromJson(text, record);
        return result ? std::string() : result.error();
    });
}

// Names the newest backup of each key, which is right only while the repair that filled the list
// has just run.
std::vector<std::string> BackupKeysOf(const std::vector<std::string>& keys) {
    std::vector<std::string> backups;
    for (const auto& key : keys) backups.push_back(BackupKey(key, 1));
    return backups;
}

}  // namespace

// Requires low <= high, since std::clamp is undefined otherwise. The name is added only when the
// value moved, so an empty list means nothing changed.
void Clamp(int& value, int low, int high, std::string name, std::vector<std::string>& repaired) {
    const int clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    value = clamped;
    repaired.push_back(std::move(name));
}

std::string BackupKey(std::string_view key, int age) {
    const std::string newest = std::string(key) + std::string(GameData::CORRUPT_BACKUP_SUFFIX);
    return age <= 1 ? newest : fmt::format("{}_{}", newest, age);
}

void KeepBackup(std::string_view key, const std::string& text) {
    // Runs from the oldest slot down, so each text is copied on before its slot is overwritten: 4
    // to 5, 3 to 4, 2 to 3, 1 to 2. The other way round, the newest text would spread over all the
    // slots.
    for (int age = kBackupsKept; age > 1; --age) {
        if (auto older = PlayerPrefs::GetText(BackupKey(key, age - 1))) PlayerPrefs::SetString(BackupKey(key, age), *older);
    }
    PlayerPrefs::SetString(BackupKey(key, 1), text);
}

std::vector<std::string> Repair(AllPlanetData& data) {
    std::vector<std::string> repaired;
    // The upper bound is inclusive, so the highest level kept is LevelMax - 1.
    Clamp(data.level, 0, GameData::LevelMax - 1, "level", repaired);
    // The upper bound is the int limit, so only negative values change here and in the balance
    // below.
    Clamp(data.ex, 0, std::numeric_limits<int>::max(), "ex", repaired);
    Clamp(data.atomNum, 0, std::numeric_limits<int>::max(), "atomNum", repaired);
    for (int galaxy = 1; galaxy <= kGalaxyCount; ++galaxy) {
        // The result is dereferenced directly, so PlanetList must have a list for each galaxy in
        // this loop.
        auto& list = *data.PlanetList(galaxy);
        for (size_t i = 0; i < list.size(); ++i) {
            Clamp(list[i].grade, 0, GradeMax(galaxy, i), fmt::format("planetList{}[{}].grade", galaxy, i), repaired);
        }
    }
    return repaired;
}

std::vector<std::string> Repair(SinglePlanetEntity& entity) {
    std::vector<std::string> repaired;
    Clamp(entity.moneyNum, 0, std::numeric_limits<int>::max(), "moneyNum", repaired);
    // One grade per maximum: the parts are the maxima, a missing grade starts at 0.
    if (entity.grades.size() != entity.maxGrades.size()) {
        // Also drops surplus grades: with four maxima and six grades, the last two go. Afterwards
        // each grade has a maximum at the same position.
        entity.grades.resize(entity.maxGrades.size(), 0);
        repaired.emplace_back("grades");
    }
    for (size_t i = 0; i < entity.maxGrades.size(); ++i) {
        // The maxima must be fixed before the grades, which use them as their upper bound; a
        // negative maximum would put the high end of that range below 0.
        Clamp(entity.maxGrades[i], 0, std::numeric_limits<int>::max(), fmt::format("maxGrades[{}]", i), repaired);
    }
    for (size_t i = 0; i < entity.grades.size(); ++i) {
        const int high = i < entity.maxGrades.size() ? entity.maxGrades[i] : std::numeric_limits<int>::max();
        Clamp(entity.grades[i], 0, high, fmt::format("grades[{}]", i), repaired);
    }
    return repaired;
}

namespace {

void ClampCount(std::int64_t& value, const char* name, std::vector<std::string>& repaired) {
    if (value >= 0) return;
    value = 0;
    repaired.emplace_back(name);
}

void ClampAmount(double& value, std::string name, std::vector<std::string>& repaired) {
    // Positive infinity passes the comparison with 0, so it needs the isfinite check; left in, it
    // would make each total it enters infinite.
    if (std::isfinite(value) && value >= 0.0) return;
    value = 0.0;
    repaired.push_back(std::move(name));
}

}  // namespace

std::vector<std::string> Repair(PlayStats& stats) {
    std::vector<std::string> repaired;
    ClampCount(stats.secondsPlayed, "secondsPlayed", repaired);
    ClampCount(stats.taps, "taps", repaired);
    ClampCount(stats.autoTaps, "autoTaps", repaired);
    ClampCount(stats.purchases, "purchases", repaired);
    ClampCount(stats.videosWatched, "videosWatched", repaired);
    ClampAmount(stats.bestProduction, "bestProduction", repaired);
    if (stats.atomsEarned.size() != static_cast<size_t>(PlayStats::GalaxyCount)) {
        // The length is set before the entries are checked: a longer list loses its tail, and a
        // shorter one gains zeros for the later galaxies.
        stats.atomsEarned.resize(PlayStats::GalaxyCount, 0.0);
        repaired.emplace_back("atomsEarned");
    }
    for (size_t i = 0; i < stats.atomsEarned.size(); ++i) {
        ClampAmount(stats.atomsEarned[i], fmt::format("atomsEarned[{}]", i), repaired);
    }
    return repaired;
}

std::vector<std::string> RepairRecordKeys() {
    std::vector<std::string> repaired;
    // Each call adds its key to the same list, so the single warning below covers them all.
    ClampKey(GameData::MONEY_NUM_LEVEL, 0, kMoneyLevelMax, repaired);
    ClampKey(GameData::CURRENT_GALAXY_INDEX, 1, kGalaxyCount, repaired);
    ClampKey(kKeepLoginDays, 0, kCycleDays, repaired);
    for (std::string_view buff : {Buffs::BUFF_BOOST_LEFT_TIME, Buffs::BUFF_AUTO_LEFT_TIME, Buffs::PREFS_AUTO_TIME}) {
        ClampKey(buff, 0, kBuffSecondsMax, repaired);
    }
    ClearUnreadableText(kLastLoginDate, ReadableDay, repaired);
    ClearUnreadableText(kFreeSpinTime, ReadableDateTime, repaired);
    ClearUnreadableText(kDeviceId, ReadableDeviceId, repaired);
    if (!repaired.empty()) {
        engine::Log::Warning(fmt::format("repaired {} (out of range or unreadable); the original values are kept under {}",
                                         fmt::join(repaired, ", "), fmt::join(BackupKeysOf(repaired), ", ")));
    }
    return repaired;
}

std::string ProblemWithText(const engine::PrefEntries& entries, std::string_view key,
                            const std::function<std::string(std::string_view)>& problemWith) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
    if (found == entries.end()) return {};
    const auto* text = std::get_if<std::string>(&found->second);
    // A record key holding a number is reported as a problem, while an absent key or empty text
    // counts as no record yet.
    if (text == nullptr) return fmt::format("{} is not stored as text", key);
    if (text->empty()) return {};
    const std::string problem = problemWith(*text);
    return problem.empty() ? "" : fmt::format("{} cannot be read: {}", key, problem);
}

// Checks that the texts parse, not that their values are in range. The records are tried in turn
// and the first problem ends the search, so a second bad record shows up only once the first is
// readable.
std::string ProblemWithRecords(const engine::PrefEntries& entries) {
    std::string problem = ProblemWith<AllPlanetData>(entries, GameData::ALL_GAME_DATA);
    if (problem.empty()) problem = ProblemWith<SinglePlanetEntity>(entries, GameData::CURRENT_SINGLE_PLANET_DATA);
    if (problem.empty()) problem = ProblemWith<PlayStats>(entries, PlayStats::PREF_PLAY_STATS);
    return problem;
}

}  // namespace record_repair
