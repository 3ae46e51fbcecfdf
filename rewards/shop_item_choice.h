#pragma once
// The messages of the shop's lists, sent up the object hierarchy: a cell tells its list which
// item was tapped, and a list announces the choice to whatever object above it cares (none of
// the shop's own components does). Both have do-nothing defaults, so no receiver is needed.
#include "rewards/shop_entities.h"

class ShopItemChoice {
public:
    virtual ~ShopItemChoice() = default;
    virtual void ClickSelectItemAt(int /*index*/) {}
};

class ShopChoiceReceiver {
public:
    virtual ~ShopChoiceReceiver() = default;
    virtual void ChangeModelMaterial(int /*skinIndex*/) {}
    virtual void ChangeModelEquip(const ShopEquipEntity& /*equipment*/) {}
};
