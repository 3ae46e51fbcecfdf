#pragma once
// The row template of the planet list. The root holds the row's button and its view holder;
// its children, in this order (the locked and unlocked looks count on it):
//   0 "Bg"          1 "LockImg"      2 "Icon"            3 "NameText"
//   4 "ProgressBg"  (children "ProgressValue", "GradeText", "LayerBg/LayerNumText")
//   5 "ContentText" 6 "AtomView"     (child "UpMoneyText", its child "AtomImg")
//   7 "AdsLockBtn"  8 "GlowImg"      9 "HandImg"
// A new row starts in the locked look.
#include <memory>

#include "engine/ui/sprite.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The pictures every row shares, made once for the whole list.
struct ShopRowSprites {
    std::shared_ptr<engine::Sprite> atom;
    std::shared_ptr<engine::Sprite> lock;
    std::shared_ptr<engine::Sprite> hand;
    std::shared_ptr<engine::Sprite> play;
    std::shared_ptr<engine::Sprite> layer;

    static ShopRowSprites Make();
};

engine::GameObject& BuildShopRow(engine::World& world, const ShopRowSprites& sprites);
