/*
 * Draws one place of a shop grid and reports taps on it. The list calls Show first, which stores
 * the item's index and loads its picture, then ShowName and, for equipment, ShowProperty, which
 * measures the sprite that Show has just set. The stored index is what the button's listener later
 * hands to the nearest ShopItemChoice above the cell.
 */
#include "rewards/shop_entity_view_holder.h"

#include <string>

#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "rewards/shop_item_choice.h"

void ShopEntityViewHolder::Awake() {
    if (!mainBtn) return;
    const engine::Ref<ShopEntityViewHolder> self(this);
    // The index is read at the tap, not captured here, so a recycled cell reports the item it
    // shows now. An empty cell has index -1 and stays silent.
    mainBtn->AddListener([self] {
        ShopEntityViewHolder* cell = self.get();
        engine::Transform* parent = cell ? cell->transform().parent() : nullptr;
        if (!parent || cell->index_ < 0) return;
        if (auto* list = parent->gameObject().GetComponentInParent<ShopItemChoice>()) list->ClickSelectItemAt(cell->index_);
    });
}

void ShopEntityViewHolder::Show(int index, const std::string& cover, bool selected) {
    index_ = index;
    const bool item = index >= 0;
    if (mainBtn) mainBtn->gameObject().SetActive(item);
    if (emptyImg) emptyImg->SetActive(!item);
    if (item && avatarImage) avatarImage->sprite = world().resources().Load<engine::Sprite>(cover);
    SetSelected(item && selected);
}

void ShopEntityViewHolder::SetSelected(bool selected) {
    if (selectImg) selectImg->SetActive(selected);
}

void ShopEntityViewHolder::ShowName(const std::string& name) {
    if (nameText) nameText->text = name;
}

// In a 120 x 160 box a 200 x 400 picture becomes 80 x 160, and a 400 x 200 one becomes 120 x 60. A
// picture without a size keeps the current one, which also avoids dividing by zero.
engine::vec2 ShopEquipEntityViewHolder::FitPicture(engine::vec2 picture, engine::vec2 current) {
    if (picture.x <= 0.0f || picture.y <= 0.0f) return current;
    if (picture.x <= picture.y) return {picture.x * current.y / picture.y, current.y};
    return {current.x, picture.y * current.x / picture.x};
}

void ShopEquipEntityViewHolder::ShowProperty(int property) {
    if (propertyText) propertyText->text = FormatTerm("Shop_Power", std::to_string(property));
    if (priceText) priceText->text = MyLanguageHelper::GetI2Text("Free");
    if (!avatarImage || !avatarImage->sprite) return;
    auto* rect = avatarImage->gameObject().GetComponent<engine::RectTransform>();
    const auto& sprite = *avatarImage->sprite;
    if (!rect) return;
    if (box_.x <= 0.0f) box_ = rect->sizeDelta;
    rect->sizeDelta = FitPicture({static_cast<float>(sprite.width), static_cast<float>(sprite.height)}, box_);
}
