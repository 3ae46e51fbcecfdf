#pragma once
// Port: the achievement records the production loads for its galaxy when it wakes and saves
// whenever it saves the progress record (galaxy slot = galaxy index - 1). Without the
// achievements nothing is loaded or saved.
class AchievementStore {
public:
    virtual ~AchievementStore() = default;
    virtual void InitData(int /*id*/) {}
    virtual void SaveAchData(int /*id*/) {}
};
