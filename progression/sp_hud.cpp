#include "progression/sp_hud.h"

#include "app/localized_label.h"
#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "progression/sp_canvas_controller.h"
#include "progression/sp_part_list.h"

using engine::GameObject;
using engine::vec2;
using W = HudWidgets;
using Hud = SPCanvasController;

namespace {

constexpr float kMargin = Look::SafeMargin;
constexpr float kTopRow = 96.0f;
constexpr float kBottomHeight = 620.0f;
constexpr float kHeader = 120.0f;
constexpr float kSideButton = 104.0f;
constexpr float kSideSlot = 150.0f;
const engine::vec4 kGold = Look::Rgb(0xFFD45C);

void BuildTop(GameObject& view, Hud& hud) {
    GameObject& top = W::Child(view, "TopBar", {0.5f, 1.0f}, {0.0f, -kMargin}, {1080.0f - 2.0f * kMargin, kTopRow});
    GameObject& level = W::Child(top, "LevelView", {0.0f, 0.5f}, {0.0f, 0.0f}, {440.0f, kTopRow});
    W::Panel(level, kTopRow * 0.5f);
    hud.levelText = &W::Label(level, "LevelText", "Lv.1", Look::TextBody, Look::White(), {0.0f, 0.5f}, {28.0f, 0.0f},
                              {130.0f, kTopRow}, engine::TextAnchor::MiddleLeft, true);
    GameObject& bar = W::Child(level, "LevelBar", {1.0f, 0.5f}, {-28.0f, 0.0f}, {256.0f, 26.0f});
    W::Gradient(bar, Look::Rgb(0x0B1230, 0.9f), Look::Rgb(0x0B1230, 0.9f), 13.0f).raycastTarget = false;
    engine::Image& fill = W::Gradient(UiFactory::CreateStretched(bar, "LevelProgress", 3.0f), Look::Positive(),
                                      W::Shade(Look::Positive(), 0.7f), 10.0f);
    fill.raycastTarget = false;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    hud.levelProgress = &fill;

    GameObject& diamonds = W::Child(top, "DiamondView", {1.0f, 0.5f}, {0.0f, 0.0f}, {240.0f, kTopRow});
    W::Panel(diamonds, kTopRow * 0.5f);
    GameObject& icon = W::Child(diamonds, "DiamondIcon", {0.0f, 0.5f}, {24.0f, 0.0f}, vec2(60.0f));
    W::Picture(icon, "UI/Icons/Diamond", Look::Diamond()).raycastTarget = false;
    hud.diamondText = &W::Label(diamonds, "DiamondText", "0", Look::TextBody, Look::White(), {0.0f, 0.5f},
                                {100.0f, 0.0f}, {120.0f, kTopRow}, engine::TextAnchor::MiddleLeft, true);
    engine::Button& shop = W::RoundButton(top, "ShopBtn", {1.0f, 0.5f}, {-264.0f, 0.0f}, kTopRow, "");
    GameObject& gem = W::Child(shop.gameObject(), "Diamond", {0.5f, 0.5f}, {0.0f, 0.0f}, vec2(52.0f));
    W::Picture(gem, "UI/Icons/Diamond", Look::Diamond()).raycastTarget = false;
    hud.shopBtn = &shop;
}

void BuildNameAndBalance(GameObject& view, Hud& hud) {
    GameObject& plate = W::Child(view, "NamePlate", {0.5f, 1.0f}, {0.0f, -150.0f}, {760.0f, 96.0f});
    hud.planetNameText = &W::Label(plate, "PlanetNameText", "", Look::TextLarge, Look::White(), {0.0f, 0.5f},
                                   {0.0f, 0.0f}, {530.0f, 96.0f}, engine::TextAnchor::MiddleCenter, true);
    engine::Button& rename = W::PillButton(plate, "RenameBtn", {1.0f, 0.5f}, {0.0f, 0.0f}, {220.0f, 72.0f},
                                           Look::Rgb(0x2A3A7A), Look::Rgb(0x1B2757), "", Look::TextSmall, Look::White());
    if (auto* label = rename.gameObject().GetComponentInChildren<engine::Text>(true)) {
        LocalizedLabel::Attach(*label, "Planet_Rename");
    }
    hud.renameBtn = &rename;

    GameObject& balance = W::Child(view, "Balance", {0.5f, 1.0f}, {0.0f, -262.0f}, {900.0f, 200.0f});
    GameObject& atom = W::Child(balance, "AtomIcon", {0.5f, 1.0f}, {0.0f, 0.0f}, vec2(56.0f));
    W::Picture(atom, "UI/Icons/Atom", Look::Atom()).raycastTarget = false;
    hud.atomText = &W::Label(balance, "AtomText", "200", Look::TextHuge, Look::White(), {0.5f, 1.0f}, {0.0f, -56.0f},
                             {900.0f, 110.0f}, engine::TextAnchor::MiddleCenter, true);
    hud.productSpeedText = &W::Label(balance, "ProductSpeedText", "1 /s", Look::TextTitle, Look::Atom(), {0.5f, 1.0f},
                                     {0.0f, -166.0f}, {900.0f, 56.0f});
}

engine::Button& SideButton(GameObject& column, const char* name, int slot, const char* caption) {
    engine::Button& button = W::RoundButton(column, name, {0.5f, 1.0f}, {0.0f, -kSideSlot * static_cast<float>(slot)},
                                            kSideButton, MyLanguageHelper::GetI2Text(caption));
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>(true)) LocalizedLabel::Attach(*label, caption);
    return button;
}

// The boost (its countdown beside it while it runs) and auto-tap down the left side, the bonus
// bar under the balance, and the auto-tap marker over the planet.
void BuildOffers(GameObject& view, Hud& hud) {
    GameObject& column = W::Child(view, "LeftColumn", {0.0f, 0.5f}, {kMargin, 360.0f}, {kSideButton + 40.0f, 400.0f});
    column.GetComponent<engine::RectTransform>()->pivot = {0.0f, 1.0f};
    engine::Button& boost = SideButton(column, "BoostBtn", 0, "Hud_Boost");
    W::Label(boost.gameObject(), "X3", "x3", Look::TextTitle, Look::Positive(), {0.5f, 0.5f}, {0.0f, 0.0f},
             vec2(kSideButton), engine::TextAnchor::MiddleCenter, true);
    engine::Text& time = W::PlatedLabel(boost.gameObject(), "TimeText", "05:00", Look::TextSmall, Look::Positive(),
                                        {1.0f, 0.5f}, {10.0f, 0.0f}, {112.0f, 40.0f});
    time.bold = true;
    time.gameObject().GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
    time.gameObject().SetActive(false);
    hud.boostBtn = &boost;
    engine::Button& fire = SideButton(column, "ClickFireBtn", 1, "Hud_AutoTap");
    GameObject& hand = W::Child(fire.gameObject(), "Hand", {0.5f, 0.5f}, {0.0f, 0.0f}, vec2(64.0f));
    W::Picture(hand, "UI/Icons/Hand", Look::White()).raycastTarget = false;
    hud.clickFireBtn = &fire;

    engine::Button& bar = W::PillButton(view, "BonusBarBtn", {0.5f, 1.0f}, {0.0f, -470.0f}, {380.0f, 72.0f},
                                        Look::Rgb(0x2A3A7A, 0.9f), Look::Rgb(0x1B2757, 0.9f), "", Look::TextSmall,
                                        Look::White());
    if (auto* label = bar.gameObject().GetComponentInChildren<engine::Text>(true)) LocalizedLabel::Attach(*label, "TimeMachine");
    // A clock face that pulses while the bar is lit.
    GameObject& clock = W::Child(bar.gameObject(), "Image", {0.0f, 0.5f}, {16.0f, 0.0f}, vec2(48.0f));
    W::Picture(clock, "UI/Ring", kGold).raycastTarget = false;
    auto* pulse = clock.AddComponent<engine::Animator>();
    pulse->SetIdle(engine::Animator::Pulse(1.2f, 0.5f));
    pulse->SetEnabled(false);
    hud.bonusBarBtn = &bar;

    GameObject& marker = W::Child(view, "ClickTouchTrans", {0.5f, 0.5f}, {0.0f, -40.0f}, vec2(120.0f));
    W::Picture(marker, "UI/Icons/Hand", Look::Rgb(0xFFFFFF, 0.85f)).raycastTarget = false;
    marker.AddComponent<engine::Animator>()->SetIdle(engine::Animator::Pulse(0.85f, 0.25f));
    W::Label(marker, "TimeText", "00:00", Look::TextTitle, Look::White(), {0.5f, 0.0f}, {0.0f, -70.0f},
             {300.0f, 64.0f}, engine::TextAnchor::MiddleCenter, true);
    marker.SetActive(false);
    hud.clickTouchTrans = marker.GetComponent<engine::RectTransform>();
}

void BuildBottom(GameObject& canvas, Hud& hud) {
    GameObject& face = W::BottomPanel(canvas, kBottomHeight);
    LocalizedLabel::Attach(W::Label(face, "Title", "", Look::TextTitle, Look::White(), {0.0f, 1.0f}, {32.0f, -18.0f},
                                    {420.0f, 84.0f}, engine::TextAnchor::MiddleLeft, true),
                           "Planet_Parts");
    const auto sizes = W::SizeButtons(face);
    hud.x1Btn = sizes[0];
    hud.x10Btn = sizes[1];
    hud.xMaxBtn = sizes[2];
    SPPartList::Build(face, -kHeader);
    hud.bottomContainer = &face.transform().parent()->gameObject();
}

}  // namespace

GameObject& BuildSinglePlanetHud(engine::World& world) {
    GameObject& canvas = UiFactory::CreateCanvas(world);
    auto* hud = canvas.AddComponent<SPCanvasController>();
    GameObject& view = UiFactory::CreateStretched(canvas, "MainView");
    hud->mainView = &view;
    BuildTop(view, *hud);
    BuildNameAndBalance(view, *hud);
    BuildOffers(view, *hud);
    BuildBottom(canvas, *hud);
    return canvas;
}
