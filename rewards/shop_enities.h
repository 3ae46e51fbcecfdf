#pragma once
// The shop's records and their list files ("ShopItems/skins", "ShopItems/equipment" in data/):
// a JSON object whose "data" holds the records in order.
#include <string>
#include <vector>

#include "engine/json/json_record.h"

struct ShopSkinEnity {
    std::string id;  // a decimal integer
    std::string name;
    std::string cover;  // resource path of the list picture
    int waterRes = 0;

    ENGINE_RECORD(ShopSkinEnity, id, name, cover, waterRes)
};

struct ShopEquipEnity {
    std::string id;  // a decimal integer
    std::string name;
    std::string cover;
    std::string modelRes;  // resource of the equipment's model
    int property = 0;

    ENGINE_RECORD(ShopEquipEnity, id, name, cover, modelRes, property)
};

struct ShopSkinJsonList {
    std::vector<ShopSkinEnity> data;
    ENGINE_RECORD(ShopSkinJsonList, data)
};

struct ShopEquipJsonList {
    std::vector<ShopEquipEnity> data;
    ENGINE_RECORD(ShopEquipJsonList, data)
};
