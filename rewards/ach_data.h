#pragma once
// One achievement (a planet's) and the ordered dictionary of a galaxy's achievements, keyed by
// the body's object name. The dictionary is stored as {"keys":[...],"values":[...]}, two
// arrays of equal length in the dictionary's order; reading pairs them up to the shorter one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_result.h"

struct AchData {
    int id = 0;
    std::string name;     // localisation term of the title
    std::string produce;  // carried along, not interpreted
    int maxLevel = 0;
    int level = 0;
    int levelAddTarget = 0;  // the target after each claim
    int targetNumber = 0;
    int progressNumber = 0;
    int rewardType = 0;
    int rewardNumber = 0;  // diamonds per claim
    bool isGet = false;    // can be claimed now
    bool isMaxLevel = false;
    ENGINE_RECORD(AchData, id, name, produce, maxLevel, level, levelAddTarget, targetNumber, progressNumber,
                  rewardType, rewardNumber, isGet, isMaxLevel)

    bool ReachedTarget() const { return progressNumber >= targetNumber; }
};

class AchDictionary {
public:
    using Entry = std::pair<std::string, AchData>;

    AchData* Find(std::string_view key);
    const AchData* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // A key already present keeps its first record.
    void Append(std::string key, AchData record);
    void RemoveIf(const std::function<bool(const Entry&)>& drop);
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    std::string ToText() const;
    // Fails, leaving `out` empty, for text that is not the stored form.
    static engine::JsonResult FromText(std::string_view text, AchDictionary& out);
    // Why a text is not the stored form; empty when it is.
    static std::string ProblemWith(std::string_view text);

private:
    std::vector<Entry> entries_;
};
