#pragma once
// The achievement records of the galaxy being played, one per process. Each galaxy's
// definitions ship as "JsonData/achieve_galaxy_{g}"; the player's progress is kept under
// "GALAXY{g}". Loading merges the two, so changed definitions reach existing players while
// their levels and points stay. Points come from completed layers and finished bodies; a
// record whose points reach its target can be claimed, which raises its level up to the last.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/ach_data.h"

namespace engine {
class Resources;
}

class AchievementData {
public:
    static constexpr std::array<std::string_view, 6> filePaths{"achieve_galaxy_1", "achieve_galaxy_2",
                                                               "achieve_galaxy_3", "achieve_galaxy_4",
                                                               "achieve_galaxy_5", "achieve_galaxy_6"};
    static constexpr std::array<std::string_view, 6> AllAchDatas{"GALAXY1", "GALAXY2", "GALAXY3",
                                                                 "GALAXY4", "GALAXY5", "GALAXY6"};
    static constexpr std::string_view DefinitionFolder = "JsonData/";

    static AchievementData& GetInstance();

    AchDictionary allAchDic;   // the live records
    AchDictionary fileAchDic;  // the definitions last read

    // Loads galaxy slot `id` (galaxy index - 1, 0 to 5).
    void InitData(int id, engine::Resources& resources);
    // Writes the live records to slot `id`; only the slot they were loaded for.
    void SaveAchData(int id);
    // Adds points; true when this call made the record claimable.
    bool SetProgress(const std::string& key, int progress);
    // Advances a claimable record; false (and nothing changes) for one that is not.
    bool ReceiveReward(const std::string& key);
    // Brings the player's fields of every record into range (level 0 to maxLevel, counts not
    // negative); returns the names of the fields it changed.
    static std::vector<std::string> Repair(AchDictionary& dictionary);
    // Whether any record can be claimed now.
    bool AchIsReceive();
    // Claimable records first, each group in its order.
    static AchDictionary AllAchDicSort(const AchDictionary& dic);
    // Empties every saved galaxy and the live records.
    void ClearAllData();
    // The slot loaded last, or -1.
    int loadedId() const { return loadedId_; }

private:
    AchievementData() = default;
    void MergeData(int id, AchDictionary saved);
    AchDictionary ReadSaved(int id) const;

    int loadedId_ = -1;
};
