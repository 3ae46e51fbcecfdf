/*
 * Lays out one row of the satellite list and refills it from the satellite it stands for. Build
 * makes the parts once, with empty texts, and keeps them in the component's fields; the screen
 * then sets id, sateData and upSatelliteView and calls UpdateUIData, which reads those three. Rows
 * are reused for other satellites, so a refill has to overwrite whatever the previous satellite
 * left. A tap on the price button goes back to the screen with the row's id.
 */
#include "game/up_satellite_item.h"

#include <fmt/format.h>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "bodies/satellite_data.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/up_satellite_view.h"

using engine::GameObject;
using engine::vec2;
using W = HudWidgets;

namespace {

constexpr vec2 kBuySize{220.0f, 96.0f};
// The name, the boost line and the progress bar share this left edge, to the right of the icon;
// change it together with the icon's offset and width.
constexpr float kTextLeft = 210.0f;

void BuildBuyButton(GameObject& cell, UpSatelliteItem& item) {
    engine::Button& buy = W::PillButton(cell, "SatelliteBtn", {1.0f, 0.5f}, {-28.0f, 0.0f}, kBuySize, Look::Positive(),
                                        W::Shade(Look::Positive(), 0.7f), "", Look::TextBody, Look::SpaceDeep());
    GameObject& diamond = UiFactory::CreateStretched(buy.gameObject(), "DiamondImg");
    GameObject& icon = W::Child(diamond, "Icon", {0.0f, 0.5f}, {30.0f, 0.0f}, vec2(52.0f));
    W::Picture(icon, "UI/Icons/Diamond", Look::Diamond()).raycastTarget = false;
    item.diamondText = &W::Label(diamond, "DiamondText", "", Look::TextTitle, Look::SpaceDeep(), {1.0f, 0.5f},
                                 {-30.0f, 0.0f}, {110.0f, kBuySize.y}, engine::TextAnchor::MiddleCenter, true);
    // The click is bound to the item and not to a satellite: the handler reads id when tapped, so
    // the binding stays right after the row is reused.
    BindClick(buy, &item, &UpSatelliteItem::GetSateBtnClick);
    item.satelliteBtn = &buy;
    item.diamondImg = &diamond;
}

// Locked: a padlock and the planet that opens the satellite, where the price will be.
void BuildLock(GameObject& cell, UpSatelliteItem& item) {
    // Padlock and text sit at opposite ends of this box; their widths, 56 + 236 = 292, fit in its
    // 300.
    GameObject& lock = W::Child(cell, "LockImage", {1.0f, 0.5f}, {-28.0f, 0.0f}, {300.0f, 150.0f});
    GameObject& padlock = W::Child(lock, "Padlock", {0.0f, 0.5f}, {0.0f, 0.0f}, vec2(56.0f));
    W::Picture(padlock, "UI/Icons/Lock", Look::Locked()).raycastTarget = false;
    item.lockText = &W::Label(lock, "LockText", "", Look::TextSmall, Look::Rgb(0xC8D0F0), {1.0f, 0.5f}, {0.0f, 0.0f},
                              {236.0f, 150.0f}, engine::TextAnchor::MiddleCenter);
    // The text is a planet's name over a second line, and a long name must break inside the 236
    // units instead of running over the padlock.
    item.lockText->wrap = true;
    item.lockImage = &lock;
}

}  // namespace

// The price button, the lock and the "Completed" text are all placed at the same right-hand spot.
// They overlap until UpdateUIData has chosen one, so a new row needs that call before it is seen.
GameObject& UpSatelliteItem::Build(engine::World& world) {
    GameObject& cell = world.CreateObject("UpSatelliteItem");
    cell.AddComponent<engine::RectTransform>();
    auto* item = cell.AddComponent<UpSatelliteItem>();
    W::Gradient(cell, Look::Rgb(0x1E2C63, 0.95f), Look::Rgb(0x14204A, 0.95f), Look::PanelCornerRadius).raycastTarget = false;
    GameObject& icon = W::Child(cell, "Icon", {0.0f, 0.5f}, {24.0f, 0.0f}, vec2(160.0f));
    engine::Image& picture = UiFactory::AddImage(icon, Look::White());
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    item->iconImage = &picture;
    item->nameText = &W::Label(cell, "NameText", "", Look::TextTitle, Look::White(), {0.0f, 1.0f}, {kTextLeft, -20.0f},
                               {360.0f, 64.0f}, engine::TextAnchor::MiddleLeft, true);
    item->gainText = &W::Label(cell, "GainText", "", Look::TextBody, Look::Positive(), {0.0f, 1.0f}, {kTextLeft, -84.0f},
                               {360.0f, 52.0f}, engine::TextAnchor::MiddleLeft);
    GameObject& bar = W::Child(cell, "ProgressBg", {0.0f, 0.0f}, {kTextLeft, 30.0f}, {340.0f, 24.0f});
    W::Gradient(bar, Look::Rgb(0x0B1230, 0.9f), Look::Rgb(0x0B1230, 0.9f), 12.0f).raycastTarget = false;
    GameObject& fill = UiFactory::CreateStretched(bar, "ProgressValue", 3.0f);
    engine::Image& progress = W::Gradient(fill, Look::Atom(), W::Shade(Look::Atom(), 0.7f), 9.0f);
    progress.raycastTarget = false;
    // The horizontal fill method is what lets SetFillAmount in UpdateUIData show the bar as empty
    // or full.
    progress.fillMethod = engine::FillMethod::Horizontal;
    item->progressImage = &progress;
    BuildBuyButton(cell, *item);
    BuildLock(cell, *item);
    item->doneText = &W::Label(cell, "DoneText", "", Look::TextBody, Look::Positive(), {1.0f, 0.5f}, {-28.0f, 0.0f},
                               {260.0f, 96.0f}, engine::TextAnchor::MiddleCenter, true);
    return cell;
}

void UpSatelliteItem::UpdateUIData() {
    SetText(nameText, MyLanguageHelper::GetI2Text(sateData.name));
    // The bar has two states only: level 0 or below leaves it empty, level 1 or above fills it.
    if (progressImage) progressImage->SetFillAmount(sateData.level <= 0 ? 0.0f : 1.0f);
    SetText(lockText, fmt::format("{0}\n{1}", MyLanguageHelper::GetI2Text(sateData.unlockPlanetName),
                                  MyLanguageHelper::GetI2Text("Unlock")));
    if (iconImage && upSatelliteView) {
        const auto& icons = upSatelliteView->sateIcon;
        // An id outside the icon list clears the sprite, so a reused row does not keep the picture
        // of the satellite it showed before.
        iconImage->sprite = id >= 0 && id < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(id)] : nullptr;
    }
    SetText(gainText, fmt::format("{0} +{1}%", MyLanguageHelper::GetI2Text("Boost"), sateData.gain));
    // Unlocked at level 0 shows the price, unlocked at level 1 shows "Completed", and not unlocked
    // shows the lock whatever the level.
    const bool forSale = sateData.unlock && sateData.level == 0;
    if (satelliteBtn) {
        satelliteBtn->interactable = forSale;
        SetShown(&satelliteBtn->gameObject(), forSale);
    }
    SetShown(lockImage, !sateData.unlock);
    SetShown(diamondImg, forSale);
    SetText(diamondText, std::to_string(SatelliteData::Price));
    SetShown(doneText ? &doneText->gameObject() : nullptr, sateData.unlock && sateData.level != 0);
    SetText(doneText, MyLanguageHelper::GetI2Text("Completed"));
}

// The row's sateData is a copy, so a purchase changes this test only after the screen has filled
// the row again. Until a screen has been set there is nobody to ask, and the tap does nothing.
void UpSatelliteItem::GetSateBtnClick() {
    if (sateData.level != 0 || !upSatelliteView) return;
    upSatelliteView->BuySatellite(id);
}
