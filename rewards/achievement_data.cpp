/*
 * Merges a galaxy's achievement definitions with the saved progress and keeps the result in
 * allAchDic, which the progress and claim methods change. InitData comes first: it picks the slot,
 * reads the definitions into fileAchDic and the progress from the preferences, and matches the two
 * by key. SetProgress and ReceiveReward change memory only, so the caller has to call SaveAchData
 * with the loaded slot's id to keep what they did.
 */
#include "rewards/achievement_data.h"

#include <climits>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/record_repair.h"
#include "core/stored_record.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

bool ValidSlot(int id) { return id >= 0 && id < static_cast<int>(AchievementData::AllAchDatas.size()); }

// Far above any galaxy's achievement levels, so that only a hand-edited value is ever cut.
constexpr int kLevelMax = 1000;

std::string_view SlotKey(int id) { return AchievementData::AllAchDatas[static_cast<size_t>(id)]; }

// Adds in 64 bits, where two ints cannot overflow, then cuts to the int range: INT_MAX plus 5
// gives INT_MAX.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

// The target of a level is the definitions' (the first level's, else the one after each claim),
// so changed definitions cannot leave a saved record waiting for points its body no longer gives.
void FollowDefinedTarget(AchData& record, const AchData& definition) {
    if (record.isMaxLevel) return;
    // With a defined level of 0, a first target of 3 and a later one of 5, a record at level 0
    // waits for 3 points and one at level 2 for 5.
    record.targetNumber = record.level <= definition.level ? definition.targetNumber : definition.levelAddTarget;
    record.isGet = record.ReachedTarget();
}

}  // namespace

AchievementData& AchievementData::GetInstance() {
    static AchievementData instance;
    return instance;
}

AchDictionary AchievementData::ReadSaved(int id) const {
    const std::string text = PlayerPrefs::GetString(SlotKey(id), "");
    AchDictionary saved;
    if (text.empty()) return saved;
    // Unreadable progress is kept under the slot's rotating backup and the slot starts again from
    // the definitions, instead of failing every load.
    if (auto result = AchDictionary::FromText(text, saved); !result) {
        stored_record::SetAsideUnreadable(SlotKey(id), text, result.error());
    }
    return saved;
}

void AchievementData::InitData(int id, engine::Resources& resources) {
    if (!ValidSlot(id)) {
        Log::Warning(fmt::format("achievements: no galaxy slot {}", id));
        return;
    }
    // Set before the merge, because SaveAchData refuses any id but this one. An invalid id has
    // returned already, leaving the earlier galaxy's records loaded.
    loadedId_ = id;
    fileAchDic = AchDictionary();
    const auto asset = resources.LoadText(std::string(DefinitionFolder) + std::string(filePaths[static_cast<size_t>(id)]));
    if (asset) {
        if (auto result = AchDictionary::FromText(asset->text(), fileAchDic); !result) {
            Log::Error(fmt::format("{}: the achievement definitions cannot be read ({})", filePaths[static_cast<size_t>(id)],
                                   result.error()));
        }
    }
    AchDictionary saved = ReadSaved(id);
    if (fileAchDic.empty()) {
        // Without definitions a merge would drop every saved record; play on with what is saved.
        allAchDic = std::move(saved);
        const std::string stored = PlayerPrefs::GetString(SlotKey(id), "");
        stored_record::StoreRepaired(SlotKey(id), stored, allAchDic.ToText(), Repair(allAchDic));
        return;
    }
    if (PlayerPrefs::GetString(SlotKey(id), "").empty()) {
        // With nothing saved, the definitions are the starting records; this path does not write
        // them to the preferences.
        allAchDic = fileAchDic;
        return;
    }
    MergeData(id, std::move(saved));
}

void AchievementData::MergeData(int id, AchDictionary saved) {
    allAchDic = std::move(saved);
    Log::Info(fmt::format("achievements: {} saved records", allAchDic.size()));
    for (const auto& [key, definition] : fileAchDic.entries()) {
        AchData* record = allAchDic.Find(key);
        if (!record) {
            allAchDic.Append(key, definition);
            continue;
        }
        // Fields that belong to the definitions are taken over; level, points and isMaxLevel stay
        // as saved.
        record->name = definition.name;
        record->produce = definition.produce;
        record->maxLevel = definition.maxLevel;
        record->levelAddTarget = definition.levelAddTarget;
        record->rewardType = definition.rewardType;
        record->rewardNumber = definition.rewardNumber;
        FollowDefinedTarget(*record, definition);
    }
    allAchDic.RemoveIf([this](const AchDictionary::Entry& entry) { return !fileAchDic.Contains(entry.first); });
    const std::string stored = PlayerPrefs::GetString(SlotKey(id), "");
    stored_record::StoreRepaired(SlotKey(id), stored, allAchDic.ToText(), Repair(allAchDic));
    SaveAchData(id);
}

std::vector<std::string> AchievementData::Repair(AchDictionary& dictionary) {
    std::vector<std::string> repaired;
    for (auto& [key, record] : dictionary.entries()) {
        const auto field = [&, &key = key](const char* name) { return fmt::format("{}.{}", key, name); };
        // maxLevel goes first because it bounds level: a maxLevel of 5000 becomes 1000, and a
        // level of 3000 is then cut to 1000 too.
        record_repair::Clamp(record.maxLevel, 0, kLevelMax, field("maxLevel"), repaired);
        record_repair::Clamp(record.level, 0, record.maxLevel, field("level"), repaired);
        record_repair::Clamp(record.targetNumber, 0, INT_MAX, field("targetNumber"), repaired);
        record_repair::Clamp(record.levelAddTarget, 0, INT_MAX, field("levelAddTarget"), repaired);
        record_repair::Clamp(record.progressNumber, 0, INT_MAX, field("progressNumber"), repaired);
        record_repair::Clamp(record.rewardNumber, 0, INT_MAX, field("rewardNumber"), repaired);
    }
    return repaired;
}

void AchievementData::SaveAchData(int id) {
    // Records of one galaxy written into another's slot would replace that galaxy's progress.
    if (!ValidSlot(id) || id != loadedId_) return;
    PlayerPrefs::SetString(SlotKey(id), allAchDic.ToText());
}

// Adds to the points and returns true only on the call that makes the record claimable: with a
// target of 3 and 2 points, adding 1 returns true, and adding 1 more returns false.
bool AchievementData::SetProgress(const std::string& key, int progress) {
    AchData* record = allAchDic.Find(key);
    if (!record) {
        Log::Warning("Key:" + key + " has no achievement");
        return false;
    }
    if (record->isMaxLevel) {
        Log::Info("Key:" + key + "is MaxLevel!");
        record->isGet = false;
        return false;
    }
    const bool wasClaimable = record->isGet;
    record->progressNumber = SaturatingAdd(record->progressNumber, progress);
    Log::Info("Key:" + key + "Add Progress!");
    if (!wasClaimable && record->ReachedTarget()) {
        record->isGet = true;
        return true;
    }
    return false;
}

bool AchievementData::ReceiveReward(const std::string& key) {
    AchData* record = allAchDic.Find(key);
    if (!record || record->isMaxLevel || !record->ReachedTarget()) return false;
    if (record->level < record->maxLevel) {
        record->level += 1;
        record->targetNumber = record->levelAddTarget;
        // A claim costs one point, whatever the target was. From level 0 with 4 points, maxLevel 2
        // and a later target of 3, the first claim leaves level 1 and 3 points, claimable again;
        // the second leaves level 2 and 2 points, not claimable.
        record->progressNumber = SaturatingAdd(record->progressNumber, -1);
        if (record->progressNumber < 1) record->progressNumber = 0;
        // Claimable again only when the points left reach the new target.
        record->isGet = record->ReachedTarget();
    } else {
        // The claim made at maxLevel closes the record, so a maxLevel of 2 allows three claims
        // from level 0.
        record->isMaxLevel = true;
        record->isGet = false;
    }
    return true;
}

// Stops at the first ready record, so one call marks at most one.
bool AchievementData::AchIsReceive() {
    for (auto& [key, record] : allAchDic.entries()) {
        if (record.isMaxLevel || !record.ReachedTarget()) continue;
        Log::Info("achievement ready: " + key);
        record.isGet = true;
        return true;
    }
    return false;
}

// Two passes keep the order inside each group: A, B, C, D with B and D claimable becomes B, D, A,
// C. The result is a copy, so changes to it do not reach the source.
AchDictionary AchievementData::AllAchDicSort(const AchDictionary& dic) {
    AchDictionary sorted;
    for (const auto& [key, record] : dic.entries())
        if (record.isGet) sorted.Append(key, record);
    for (const auto& [key, record] : dic.entries())
        if (!record.isGet) sorted.Append(key, record);
    Log::Info(fmt::format("sortAchDic.Count:{}", sorted.size()));
    return sorted;
}

// Empties every galaxy's slot, not just the loaded one; the definitions stay in memory, and the
// next InitData fills allAchDic again.
void AchievementData::ClearAllData() {
    for (std::string_view key : AllAchDatas) PlayerPrefs::SetString(key, "");
    allAchDic = AchDictionary();
}
