/*
 * Connects a row of the planet list to the widgets under its root and passes its clicks and focus
 * on to the list above it. Awake looks the parts up by path, and the rest of the code works on
 * what it found. The handlers read the index when they fire, so a view reused for another row acts
 * for the row it shows at that moment. The two looks switch children by position and therefore
 * depend on the order of the row template.
 */
#include "game/shop_list_view_holder.h"

#include "app/look.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_factory.h"
#include "engine/ui/text.h"
#include "game/grey_out_effect.h"

namespace {

// Gives null both for a missing path and for an object without the component, so users of a part
// test it first.
template <typename T>
T* PartAt(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

engine::GameObject* ObjectAt(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

void ShopListViewHolder::ShowAffordable(bool affordable) {
    // The pill keeps its picture unless Awake found a tag that already had a sprite to copy from.
    if (priceTag && filledPrice && hollowPrice) priceTag->sprite = affordable ? filledPrice : hollowPrice;
    // The keyboard's focus starts on the first purchase the balance pays for.
    if (mainBtn) mainBtn->focusRank = affordable ? 1 : 0;
}

void ShopListViewHolder::Awake() {
    engine::Transform& root = transform();
    mainBtn = gameObject().GetComponent<engine::Button>();
    gradeNumText = PartAt<engine::Text>(root, "ProgressBg/GradeText");
    gradeProgress = PartAt<engine::Image>(root, "ProgressBg/ProgressValue");
    productNumText = PartAt<engine::Text>(root, "ContentText");
    avatarImage = PartAt<engine::Image>(root, "Icon");
    uiEffect = PartAt<GreyOutEffect>(root, "Icon");
    nameText = PartAt<engine::Text>(root, "NameText");
    upgradeText = PartAt<engine::Text>(root, "AtomView/UpMoneyText");
    upgradeImage = PartAt<engine::Image>(root, "AtomView/UpMoneyText/AtomImg");
    priceTag = PartAt<engine::Image>(root, "AtomView");
    if (priceTag && priceTag->sprite) {
        filledPrice = priceTag->sprite;
        // Works on a copy, so the recolouring below leaves the sprite that MakeUiSprite returned
        // as it was.
        hollowPrice = std::make_shared<engine::Sprite>(*engine::MakeUiSprite("UI/FocusRing"));
        hollowPrice->name = "PriceHollow";
        hollowPrice->cornerRadius = filledPrice->cornerRadius;
        hollowPrice->glow = 0.0f;
        hollowPrice->gradientTop = hollowPrice->gradientBottom = Look::Negative();
    }
    lockImg = ObjectAt(root, "LockImg");
    layerNumText = PartAt<engine::Text>(root, "ProgressBg/LayerBg/LayerNumText");
    glowImgGo = ObjectAt(root, "GlowImg");
    handImgGo = ObjectAt(root, "HandImg");
    adsUnlockBtn = PartAt<engine::Button>(root, "AdsLockBtn");

    engine::Ref<ShopListViewHolder> self(this);
    if (mainBtn) {
        // The list is looked up at click time, so the row needs no parent yet when Awake runs.
        mainBtn->AddListener([self] {
            if (!self) return;
            if (auto* list = self->gameObject().GetComponentInParent<ShopRowActions>())
                list->ClickUpgradeItemAt(self->index);
        });
        mainBtn->onFocus = [self] {
            if (!self) return;
            if (auto* list = self->gameObject().GetComponentInParent<ShopRowActions>()) list->FocusRowAt(self->index);
        };
    }
    if (adsUnlockBtn) {
        adsUnlockBtn->AddListener([self] {
            if (!self) return;
            if (auto* list = self->gameObject().GetComponentInParent<ShopRowActions>())
                list->ClickUnlockByAdsAt(self->index);
        });
    }
}

void ShopListViewHolder::ShowLockedLook() {
    const auto& children = transform().children();
    for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject().SetActive(i < 4);
}

void ShopListViewHolder::ShowUnlockedLook() {
    const auto& children = transform().children();
    // With the template's ten children this shows 0 and 2 to 7, the video button at 7 included.
    // Adding 2 to i, not subtracting it from the unsigned size, avoids a wrap-around when there
    // are fewer than two children.
    for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject().SetActive(i != 1 && i + 2 < children.size());
}
