#pragma once
// The satellite records: each galaxy's fixed list, shipped as "JsonData/satellite_data" and
// kept per player under PREF_SATELLITE_DATA_3.
#include <string>
#include <vector>

#include "engine/json/json_record.h"

struct SateData {
    int id = 0;  // slot of the satellite in its galaxy's scene
    std::string name;
    std::string unlockPlanetName;
    int level = 0;  // 0 not bought, 1 bought
    int maxLevel = 1;
    int gain = 0;  // percentage shown on the screen
    int upgradeMoney = 0;
    int planetIndex = 0;
    bool unlock = false;
    bool isGet = false;

    bool operator==(const SateData&) const = default;
    ENGINE_RECORD(SateData, id, name, unlockPlanetName, level, maxLevel, gain, upgradeMoney, planetIndex, unlock, isGet)
};

struct AllSateData {
    std::vector<SateData> sateDataList1;
    std::vector<SateData> sateDataList2;
    std::vector<SateData> sateDataList3;
    std::vector<SateData> sateDataList4;
    std::vector<SateData> sateDataList5;
    std::vector<SateData> sateDataList6;

    // The list of galaxy 1 to 6, or nothing for any other index.
    std::vector<SateData>* ListOf(int galaxyIndex);

    bool operator==(const AllSateData&) const = default;

    ENGINE_RECORD(AllSateData, sateDataList1, sateDataList2, sateDataList3, sateDataList4, sateDataList5,
                  sateDataList6)
};
