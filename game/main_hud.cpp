/*
 * Builds the main HUD's object tree in code and wires it to a MainCanvasController. BuildMainHud
 * creates the canvas and the controller first, because the other builders store their widgets in
 * it or in its buffs, offers, popups and telescope sections, and bind clicks to its methods. The
 * main view, the bottom panel and the telescope view are separate layers of the canvas, so each
 * can be shown or hidden alone. What starts hidden here is shown later by the controller or its
 * sections. Translated labels are created with empty text and get their words from the attached
 * term.
 */
#include "game/main_hud.h"

#include <fmt/format.h>

#include <string>

#include "app/localized_label.h"
#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/view_stack_root.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "core/game_data.h"
#include "game/hud_pieces.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"
#include "game/shop_list_view.h"
#include "game/shop_row.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;
using Hud = MainCanvasController;

namespace {

constexpr float kMargin = Look::SafeMargin;
constexpr float kTopRow = Look::Hud::TopRow;
constexpr float kBottomHeight = Look::Hud::BottomHeight;
constexpr float kListHeader = Look::Hud::ListHeader;
constexpr float kRowHeight = Look::Hud::RowHeight;
const vec4 kLevelFill = Look::Positive();
const vec4 kToggleTop = Look::Rgb(0x3A6BFF);
const vec4 kToggleBottom = Look::Rgb(0x2446C8);
const vec4 kBlackHole = Look::Rgb(0x9B6BFF);

// The HUD's labels follow the language as soon as the player picks another.
engine::Text& Localized(engine::Text& label, const char* term) { return LocalizedLabel::Attach(label, term); }

// Returns the button it was given, so that it can wrap the call that creates it. A button without
// a text child passes through unchanged.
engine::Button& Localized(engine::Button& button, const char* term) {
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>(true)) LocalizedLabel::Attach(*label, term);
    return button;
}

engine::Image& IconIn(GameObject& parent, const char* name, const char* path, vec4 color, float size,
                      vec2 position = vec2(0.0f)) {
    return HudPieces::IconIn(parent, name, path, color, size, position);
}

// ---- top edge: level, diamonds, shop ----------------------------------------------------

void BuildLevel(GameObject& top, Hud& hud) {
    const HudPieces::Level pill = HudPieces::LevelPill(top);
    GameObject& level = *pill.view;
    hud.levelText = pill.text;
    hud.levelProgress = pill.progress;
    engine::Button& levelUp = Localized(HudWidgets::PillButton(level, "LevelUpBtn", {1.0f, 0.5f}, {-16.0f, 0.0f},
                                                               {280.0f, 72.0f}, kLevelFill, HudWidgets::Shade(kLevelFill, 0.7f),
                                                               "", Look::TextBody, Look::SpaceDeep()),
                                        "Hud_LevelUp");
    levelUp.gameObject().AddComponent<engine::Animator>()->SetIdle(engine::Animator::Pulse(1.06f, 0.9f));
    // Hidden until ShowLevelUpReady swaps it for the progress bar; ShowLevelView swaps them back.
    levelUp.gameObject().SetActive(false);
    BindClick(levelUp, &hud, &Hud::ClickLevelUpBtn);
    hud.levelUpBtn = &levelUp;
}

void BuildDiamonds(GameObject& top, Hud& hud) {
    hud.diamondText = &HudPieces::DiamondPill(top, 300.0f);
    // The helper returns only the text, so the pill is reached as its parent; the plus button then
    // sits inside the pill and moves with it.
    GameObject& pill = hud.diamondText->transform().parent()->gameObject();
    engine::Button& add = HudWidgets::PillButton(pill, "DiamondAddBtn", {1.0f, 0.5f}, {-12.0f, 0.0f}, vec2(72.0f),
                                        Look::Diamond(), HudWidgets::Shade(Look::Diamond(), 0.7f), "+", Look::TextTitle,
                                        Look::White());
    BindClick(add, &hud, &Hud::ClickOpenShopCanvas);
    // The object is stored, not the button, because the controller hides the whole control where
    // the shop isn't offered. The shop button below is kept the same way.
    hud.diamondAddBtn = &add.gameObject();

    engine::Button& shop = HudWidgets::RoundButton(top, "ShopBtn", {1.0f, 0.5f}, {-324.0f, 0.0f}, kTopRow, "");
    // A shopping bag: a body and a handle.
    IconIn(shop.gameObject(), "Handle", "UI/Ring", Look::Diamond(), 40.0f, {0.0f, 14.0f});
    GameObject& bag = HudWidgets::Child(shop.gameObject(), "Bag", {0.5f, 0.5f}, {0.0f, -8.0f}, {50.0f, 40.0f});
    // A picture on top of a button must not be a raycast target, or it would receive the tap meant
    // for the button.
    HudWidgets::Gradient(bag, Look::Diamond(), HudWidgets::Shade(Look::Diamond(), 0.7f), 8.0f).raycastTarget = false;
    BindClick(shop, &hud, &Hud::ClickOpenShopCanvas);
    hud.shopBtn = &shop.gameObject();
}

// ---- balance and the bonus bar ----------------------------------------------------------

void BuildBalance(GameObject& view, Hud& hud) {
    // Both strings are placeholders: the controller's Start replaces the balance, and the speed is
    // replaced at the first ChangeProductSpeedText.
    const HudPieces::Balance balance = HudPieces::BalanceView(view, 168.0f, "100", "0 /s");
    hud.atomText = balance.atoms;
    hud.productSpeedText = balance.production;
    engine::Button& bar = HudPieces::BonusBar(view, 420.0f);
    BindClick(bar, &hud, &Hud::ClickBonusBtn);
    // One widget fills both roles, so whatever the offers do to the bar also happens to the bonus
    // button.
    hud.offers.bonusBarBtn = &bar;
    hud.offers.bonusBtn = &bar;
}

// ---- the side columns --------------------------------------------------------------------

engine::Button& SideButton(GameObject& column, const char* name, int slot, const char* caption) {
    return HudPieces::RoundSideButton(column, name, slot, caption);
}

void BuildLeftColumn(GameObject& view, Hud& hud) {
    // The third argument of each button below is its slot in the column. Slots must differ within
    // a column, or two buttons would share one place.
    GameObject& column = HudPieces::SideColumn(view, "LeftColumn", 0.0f, 450.0f);
    engine::Button& boost = HudPieces::BoostButton(column, 0);
    BindClick(boost, &hud, &Hud::ClickBoostBtn);
    hud.buffs.boostBtn = &boost;

    engine::Button& fire = HudPieces::AutoTapButton(column, 1);
    BindClick(fire, &hud, &Hud::ClickFireTouch);
    hud.buffs.clickFireBtn = &fire;

    engine::Button& convert = SideButton(column, "ConversionBtn", 2, "Hud_Convert");
    IconIn(convert.gameObject(), "Diamond", "UI/Icons/Diamond", Look::Diamond(), 40.0f, {-20.0f, 12.0f});
    IconIn(convert.gameObject(), "Atom", "UI/Icons/Atom", Look::Atom(), 44.0f, {18.0f, -14.0f});
    BindClick(convert, &hud, &Hud::ClickConversionBtn);

    engine::Button& stats = SideButton(column, "StatisticsBtn", 3, "Hud_Stats");
    // A bar chart of three rising bars.
    for (int i = 0; i < 3; ++i) {
        // The bars are 22, 36 and 50 high. Half the height minus 22 puts their centres at -11, -4
        // and 3, so all three stand on the same base line at -22. Centres 20 apart and a width of
        // 14 leave gaps of 6.
        const float height = 22.0f + 14.0f * static_cast<float>(i);
        GameObject& bar = HudWidgets::Child(stats.gameObject(), "Bar_" + std::to_string(i), {0.5f, 0.5f},
                                            {-20.0f + 20.0f * static_cast<float>(i), height * 0.5f - 22.0f},
                                            {14.0f, height});
        HudWidgets::Picture(bar, "UI/Square", Look::Positive()).raycastTarget = false;
    }
    BindClick(stats, &hud, &Hud::ClickStatisticsBtn);
}

void BuildRightColumn(GameObject& view, Hud& hud) {
    GameObject& column = HudPieces::SideColumn(view, "RightColumn", 1.0f, 450.0f);
    engine::Button& wheel = HudPieces::WheelButton(column, 0);
    // The wheel button brings its own red point, which is found here by child name, so a renamed
    // child would no longer be found. The achievement button below gets one added explicitly.
    hud.wheelRedpoint = ChildOf(&wheel, "RedPoint");
    BindClick(wheel, &hud, &Hud::ClickGiftWheelBtn);

    engine::Button& achieve = SideButton(column, "AchieveBtn", 1, "Hud_Achieve");
    IconIn(achieve.gameObject(), "Star", "UI/Icons/Star", Look::Hud::Gold(), 64.0f);
    hud.achieveRedpoint = &HudWidgets::RedPoint(achieve.gameObject());
    BindClick(achieve, &hud, &Hud::ClickShowAchievementView);

    engine::Button& satellite = HudPieces::SatelliteButton(column, 2);
    BindClick(satellite, &hud, &Hud::ClickSatelliteBtn);
    hud.popups.satelliteBtn = &satellite.gameObject();

    engine::Button& universe = SideButton(column, "UniverseBtn", 3, "Hud_Telescope");
    IconIn(universe.gameObject(), "Lens", "UI/Ring", Look::Atom(), 66.0f);
    IconIn(universe.gameObject(), "Glint", "UI/Circle", Look::Atom(), 18.0f, {-10.0f, 10.0f});
    BindClick(universe, &hud, &Hud::ClickUniverseBtn);
    // The same button is registered under both telescope references, so a change made through one
    // shows through the other.
    hud.telescope.universeBtn = &universe;
    hud.telescope.telescopeBtn = &universe;

    engine::Button& hole = SideButton(column, "BlackholeBtn", 4, "Hud_BlackHole");
    IconIn(hole.gameObject(), "Disc", "UI/Ring", kBlackHole, 76.0f);
    // The black core is added after the ring and is smaller, 46 against 76, so the ring stays
    // visible around it.
    IconIn(hole.gameObject(), "Core", "UI/Circle", Look::Rgb(0x000000), 46.0f);
    BindClick(hole, &hud, &Hud::ClickBlackholeBtn);
}

// ---- the view's tap area, the tap marker and messages -----------------------------------

void BuildTapArea(GameObject& view, Hud& hud) {
    GameObject& area = UiFactory::CreateStretched(view, "TapArea");
    // Fully transparent, but still needed: the image is the surface that receives the taps for the
    // button.
    UiFactory::AddImage(area, vec4(0.0f));
    engine::Button& tap = *area.AddComponent<engine::Button>();
    // A lambda is used because the handler takes an argument, 1 for the player's own tap. The Ref
    // makes a tap that comes after the HUD is destroyed do nothing.
    engine::Ref<Hud> owner(&hud);
    tap.AddListener([owner] {
        if (owner) owner->ClickTouchMoney(1);
    });
    hud.tapArea = &area;
}

void BuildTapMarker(GameObject& view, Hud& hud) {
    // ClickTouchMoney reads the centre of this marker to place the pop, so moving the marker also
    // moves where the earned atoms rise.
    hud.clickTouchTrans = &HudPieces::TapMarker(view);

    GameObject& hint =
        HudWidgets::Child(view, "AutoTouchBar", {0.5f, 0.0f}, {0.0f, kMargin + kBottomHeight + 24.0f}, {760.0f, 60.0f});
    engine::Image& plate = HudWidgets::Gradient(hint, Look::Rgb(0x070B1A, 0.7f), Look::Rgb(0x070B1A, 0.7f), 30.0f);
    plate.raycastTarget = false;
    Localized(HudWidgets::Label(hint, "Text", "", Look::TextSmall, Look::Rgb(0xFFFFFF, 0.8f), {0.5f, 0.5f}, {0.0f, 0.0f},
                                {720.0f, 60.0f}),
              "Hud_TapHint");
    hud.buffs.autoTouchBar = &plate;

    GameObject& tip = HudWidgets::Child(view, "TouchHandTip", {0.5f, 0.5f}, {90.0f, -150.0f}, vec2(110.0f));
    HudWidgets::Picture(tip, "UI/Icons/Hand", Look::White()).raycastTarget = false;
    tip.AddComponent<engine::Animator>()->SetIdle(engine::Animator::Pulse(0.8f, 0.6f));
    // Hidden until SetTouchHandTipActive asks for it.
    tip.SetActive(false);
    hud.touchHandTip = &tip;

    engine::Text& done =
        HudWidgets::Label(view, "DoneLayerText", "", Look::TextTitle, Look::LayerMessage(), {0.5f, 0.5f},
                          {0.0f, 300.0f}, {1000.0f, 80.0f}, engine::TextAnchor::MiddleCenter, true);
    // Stays inactive until the first message; ShowDoneLayerTip then sets the text and a clear
    // colour before activating it, so this starting colour isn't seen.
    done.gameObject().SetActive(false);
    hud.doneLayerText = &done;
}

// ---- the bottom panel: purchase sizes and the planet list -------------------------------

void BuildSizeButtons(GameObject& panel, Hud& hud) {
    // The helper's order must be x1, x10, xMax, since the controller picks the size by the same
    // index. Their clicks are bound in the controller's Start, unlike those of the other HUD
    // buttons, which are bound where they are built.
    const auto buttons = HudWidgets::SizeButtons(panel);
    hud.x1Btn = buttons[0];
    hud.x10Btn = buttons[1];
    hud.xMaxBtn = buttons[2];
}

void BuildList(GameObject& panel, const ShopRowSprites& sprites) {
    GameObject& viewport = UiFactory::CreateStretched(panel, "ShopList");
    auto* rect = viewport.GetComponent<engine::RectTransform>();
    // On a stretched rect sizeDelta is the difference from the parent, so the list is 32 narrower,
    // 16 on each side. With a header of 100 it is 116 shorter and its centre moves down by 42:
    // that leaves 58 + 42 = 100 free at the top for the header and 58 - 42 = 16 at the bottom.
    rect->sizeDelta = {-32.0f, -(kListHeader + 16.0f)};
    rect->anchoredPosition = {0.0f, -(kListHeader - 16.0f) * 0.5f};
    // The clear image lets the list receive drags between its rows, and the mask cuts off rows
    // that scroll past its edges.
    UiFactory::AddImage(viewport, vec4(0.0f));
    viewport.AddComponent<engine::RectMask2D>();
    GameObject& content = viewport.world().CreateObject("Content", &viewport.transform());
    auto* contentRect = content.AddComponent<engine::RectTransform>();
    auto* scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    auto* adapter = viewport.AddComponent<engine::RecyclingList>();
    adapter->itemSize = kRowHeight;
    adapter->spacing = 12.0f;
    adapter->padding = 6.0f;
    auto* list = viewport.AddComponent<ShopListView>();
    // The sprites are captured by value. The list builds rows after this function has returned,
    // when the temporary that BuildBottom passed in no longer exists.
    list->itemPrefab = [sprites](engine::World& world) -> GameObject& { return BuildShopRow(world, sprites); };
    // Galaxy files count from 1 but the list from 0, so galaxy_1 lands at index 0. The order of
    // adding is what ties a galaxy to its file.
    for (int g = 1; g <= GameData::GalaxyCount; ++g)
        list->jsonTextAssets.push_back(fmt::format("ShopList/galaxy_{0}", g));
    // The next galaxy's entry sits below the rows; it is an empty slot until the galaxy map lands.
    GameObject& next = HudWidgets::Child(content, "NextGalaxyView", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kRowHeight});
    auto* nextRect = next.GetComponent<engine::RectTransform>();
    // Anchored along the content's bottom edge with the pivot at its own top, so it hangs directly
    // below the content. With stretched anchors its width of 0 means exactly as wide as the
    // content.
    nextRect->anchorMin = {0.0f, 0.0f};
    nextRect->anchorMax = {1.0f, 0.0f};
    nextRect->pivot = {0.5f, 1.0f};
    next.SetActive(false);
    list->nextGalaxyView = &next;
}

void BuildBottom(GameObject& canvas, Hud& hud) {
    GameObject& face = HudWidgets::BottomPanel(canvas, kBottomHeight);
    Localized(HudWidgets::Label(face, "Title", "", Look::TextTitle, Look::White(), {0.0f, 1.0f}, {32.0f, -18.0f},
                                {340.0f, 84.0f}, engine::TextAnchor::MiddleLeft, true),
              "PlanetList");
    BuildSizeButtons(face, hud);
    // The sprites are made once here and shared by the rows, not made again for each row.
    BuildList(face, ShopRowSprites::Make());
    // The helper returns the inner face, but the controller needs the outer panel: IsScreenLayer
    // compares it with the screen's layers, and hiding it must take the frame along.
    hud.bottomContainer = &face.transform().parent()->gameObject();
}

// ---- the telescope view -------------------------------------------------------------------

void BuildTelescope(GameObject& canvas, Hud& hud) {
    // A child of the canvas and not of the main view, so it can stay visible while the main view
    // is inactive.
    GameObject& view = UiFactory::CreateStretched(canvas, "TelescopeView");
    Localized(HudWidgets::Label(view, "Title", "", Look::TextLarge, Look::White(), {0.5f, 1.0f}, {0.0f, -96.0f},
                                {900.0f, 96.0f}, engine::TextAnchor::MiddleCenter, true),
              "Hud_Telescope");
    engine::Button& back = Localized(HudWidgets::PillButton(view, "BackTelescopeBtn", {0.0f, 0.0f},
                                                            {kMargin, kMargin + 24.0f}, {280.0f, Look::PrimaryButtonHeight},
                                                            Look::Rgb(0x2A3A7A), Look::Rgb(0x1B2757), "", Look::TextTitle,
                                                            Look::White()),
                                     "Hud_Back");
    BindClick(back, &hud, &Hud::ClickBackTelescopeBtn);
    engine::Button& speed = HudWidgets::PillButton(view, "TelescopeSpeedBtn", {1.0f, 0.0f}, {-kMargin, kMargin + 24.0f},
                                          {280.0f, Look::PrimaryButtonHeight}, kToggleTop, kToggleBottom, "X3",
                                          Look::TextTitle, Look::White());
    // The telescope section gets the label itself, so that it can change the text without
    // searching for it.
    hud.telescope.telescopeSpeedText = speed.gameObject().GetComponentInChildren<engine::Text>(true);
    BindClick(speed, &hud, &Hud::ClickTelescopeSpeedBtn);
    // Starts closed. LeaveCoveringView takes this active flag as the sign that the telescope is
    // open, so it must be off until the player opens it.
    view.SetActive(false);
    hud.telescope.telescopeView = &view;
}

}  // namespace

GameObject& BuildMainHud(engine::World& world) {
    GameObject& canvas = UiFactory::CreateCanvas(world);
    // The sections hold references to this controller from its construction, so the builders can
    // fill them straight away.
    auto* hud = canvas.AddComponent<MainCanvasController>();
    // The statistics are pushed over the HUD, which stays the bottom of this stack.
    canvas.AddComponent<GameRoot>()->overHud = true;
    GameObject& view = UiFactory::CreateStretched(canvas, "MainView");
    hud->mainView = &view;
    BuildTapArea(view, *hud);
    GameObject& top =
        HudWidgets::Child(view, "TopBar", {0.5f, 1.0f}, {0.0f, -kMargin}, {1080.0f - 2.0f * kMargin, kTopRow});
    // Replaces the fixed width, worked out for a canvas 1080 wide, with one that follows the real
    // width. With a margin of 40 on a canvas 1200 wide, the bar becomes 1120 and not 1000. Both
    // anchors lie on the top edge, so the height remains the plain row height.
    auto* topRect = top.GetComponent<engine::RectTransform>();
    topRect->anchorMin = {0.0f, 1.0f};
    topRect->anchorMax = {1.0f, 1.0f};
    topRect->sizeDelta = {-2.0f * kMargin, kTopRow};
    BuildLevel(top, *hud);
    BuildDiamonds(top, *hud);
    BuildBalance(view, *hud);
    BuildLeftColumn(view, *hud);
    BuildRightColumn(view, *hud);
    BuildTapMarker(view, *hud);
    BuildBottom(canvas, *hud);
    BuildTelescope(canvas, *hud);
    return canvas;
}
