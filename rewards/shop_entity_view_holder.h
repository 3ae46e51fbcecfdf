#pragma once
// One cell of a shop list: the picture of the item bound to it, its highlight when it is the
// chosen one, and an empty look for the grid's unused places. A tap tells the list above.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ShopEntityViewHolder : public engine::Component {
public:
    int index_ = -1;
    engine::Ref<engine::Button> mainBtn;        // "ItemBtn"
    engine::Ref<engine::Image> avatarImage;     // "ItemBtn/Avatar"
    engine::Ref<engine::GameObject> selectImg;  // "ItemBtn/SelectImg"
    engine::Ref<engine::GameObject> emptyImg;   // "EmptyImg"
    engine::Ref<engine::Text> nameText;         // "ItemBtn/NameText"

    // Shows item `index` with its picture, or the empty look for no item (index < 0).
    void Show(int index, const std::string& cover, bool selected);
    void SetSelected(bool selected);
    void ShowName(const std::string& name);

protected:
    void Awake() override;
};

class ShopSkinEntityViewHolder : public ShopEntityViewHolder {};

class ShopEquipEntityViewHolder : public ShopEntityViewHolder {
public:
    engine::Ref<engine::Image> propertyBgImg;  // "ItemBtn/PropertyImg"
    engine::Ref<engine::Text> propertyText;    // "ItemBtn/PropertyText"
    engine::Ref<engine::Text> priceText;       // "ItemBtn/PriceText"

    // The picture's size in an image of size `current`: its own shape, filling the image's
    // height when it is taller than wide (or square), else its width.
    static engine::vec2 FitPicture(engine::vec2 picture, engine::vec2 current);
    // The property in words ("Power +5"), what it costs (nothing: the shop's choices are free), and the picture fitted into the cell's own picture box (kept from the first
    // fit, so a recycled cell never shrinks from one item to the next).
    void ShowProperty(int property);

private:
    engine::vec2 box_{0.0f, 0.0f};
};
