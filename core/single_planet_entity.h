#pragma once
// The record of the single-planet mode, saved under CURRENT_SINGLE_PLANET_DATA.
#include <string>
#include <vector>

#include "engine/json/json_record.h"

struct SinglePlanetEntity {
    int id = 0;
    int type = 0;
    std::string name;
    int canRename = 0;
    int moneyNum = 0;            // atom balance of the mode
    std::vector<int> grades;     // grade per part
    std::vector<int> maxGrades;  // grade maximum per part
    std::string spritePath;      // resource path of the picture

    // The record a new player starts the mode with.
    static SinglePlanetEntity Default();

    bool operator==(const SinglePlanetEntity&) const = default;
    ENGINE_RECORD(SinglePlanetEntity, id, type, name, canRename, moneyNum, grades, maxGrades, spritePath)
};
