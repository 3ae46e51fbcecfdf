#pragma once
// One row view of the planet list: finds its parts under the row's root when it is created,
// and sends its two buttons up to the list that holds it with the row it shows now.
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GreyOutEffect;

// What a row's two buttons ask of the list that holds the row, with the row it shows now.
class ShopRowActions {
public:
    virtual ~ShopRowActions() = default;
    virtual void ClickUpgradeItemAt(int index) = 0;
    virtual void ClickUnlockByAdsAt(int index) = 0;
    // The keyboard's or controller's focus came to the row.
    virtual void FocusRowAt(int /*index*/) {}
};

class ShopListViewHolder : public engine::Component {
public:
    int index = -1;
    engine::Ref<engine::Button> mainBtn;
    engine::Ref<engine::Text> gradeNumText;
    engine::Ref<engine::Image> gradeProgress;
    engine::Ref<engine::Text> productNumText;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<GreyOutEffect> uiEffect;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::Image> upgradeImage;
    // The price's pill: filled while the balance pays for the purchase, hollow while it does not,
    // so the state reads by shape as well as by the price's colour.
    engine::Ref<engine::Image> priceTag;
    std::shared_ptr<engine::Sprite> filledPrice;
    std::shared_ptr<engine::Sprite> hollowPrice;
    void ShowAffordable(bool affordable);
    engine::Ref<engine::GameObject> lockImg;
    engine::Ref<engine::Text> layerNumText;
    engine::Ref<engine::GameObject> glowImgGo;
    engine::Ref<engine::GameObject> handImgGo;
    engine::Ref<engine::Button> adsUnlockBtn;
    // The row whose icon and name this view shows; views are reused for other rows.
    int coverIndex = -1;

    // Only the first four children of the root (background, lock, icon, name) are shown.
    void ShowLockedLook();
    // Every child but the last two (glow and hand) is shown, except the second (the lock).
    void ShowUnlockedLook();

protected:
    void Awake() override;
};
