#pragma once
// The shop's records and their list files ("ShopItems/skins", "ShopItems/equipment" in data/):
// a JSON object whose "data" holds the records in order.
#include <string>
#include <vector>

#include "engine/json/json_record.h"

struct ShopSkinEntity {
    std::string id;  // a decimal integer
    std::string name;
    std::string cover;  // resource path of the list picture
    int waterRes = 0;

    ENGINE_RECORD(ShopSkinEntity, id, name, cover, waterRes)
};

struct ShopEquipEntity {
    std::string id;  // a decimal integer
    std::string name;
    std::string cover;
    std::string modelRes;  // resource of the equipment's model
    int property = 0;

    ENGINE_RECORD(ShopEquipEntity, id, name, cover, modelRes, property)
};

struct ShopSkinJsonList {
    std::vector<ShopSkinEntity> data;
    ENGINE_RECORD(ShopSkinJsonList, data)
};

struct ShopEquipJsonList {
    std::vector<ShopEquipEntity> data;
    ENGINE_RECORD(ShopEquipJsonList, data)
};
