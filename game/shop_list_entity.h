#pragma once
// One row of the planet list, and the list file of a galaxy ("ShopList/galaxy_{g}"). The file
// gives `id`, `name` (the body's localisation term) and `cover` (its icon's resource path);
// the other fields are filled from the progress record.
#include <string>
#include <vector>

#include "engine/json/json_record.h"

struct ShopListEntity {
    std::string id;
    std::string name;
    std::string cover;
    bool isLocked = true;
    int grade = 0;
    int product = 0;
    int upgradeMoney = 0;
    bool isMoneyEnough = false;
    bool isMaxGrade = false;

    ENGINE_RECORD(ShopListEntity, id, name, cover, isLocked, grade, product, upgradeMoney, isMoneyEnough, isMaxGrade)
};

struct ShopJsonList {
    std::vector<ShopListEntity> data;

    ENGINE_RECORD(ShopJsonList, data)
};
