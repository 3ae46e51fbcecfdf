#include "progression/sp_hud.h"

#include "app/localized_label.h"
#include "app/look.h"
#include "app/view_stack_root.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_pieces.h"
#include "game/hud_widgets.h"
#include "progression/sp_canvas_controller.h"
#include "progression/sp_part_list.h"

using engine::GameObject;
using engine::vec2;
using W = HudWidgets;
using Hud = SPCanvasController;

namespace {

constexpr float kMargin = Look::SafeMargin;
constexpr float kTopRow = Look::Hud::TopRow;
constexpr float kBottomHeight = Look::Hud::SinglePlanetBottomHeight;
constexpr float kHeader = Look::Hud::ListHeader;
// Down from the top: the top bar, the planet's name, the balance with the production under it,
// then the bonus bar clear of the production line.
constexpr float kNameTop = 150.0f;
constexpr float kBalanceTop = 262.0f;
constexpr float kBonusBarTop = kBalanceTop + Look::Hud::BalanceHeight + 24.0f;
// The side columns start under the bonus bar, the same height on both sides.
constexpr float kColumnsFromMiddle = 960.0f - kBonusBarTop - Look::Hud::BonusBarHeight - 40.0f;

void BuildTop(GameObject& view, Hud& hud) {
    GameObject& top = W::Child(view, "TopBar", {0.5f, 1.0f}, {0.0f, -kMargin}, {1080.0f - 2.0f * kMargin, kTopRow});
    const HudPieces::Level level = HudPieces::LevelPill(top);
    hud.levelText = level.text;
    hud.levelProgress = level.progress;
    hud.diamondText = &HudPieces::DiamondPill(top, 240.0f);
    engine::Button& shop = W::RoundButton(top, "ShopBtn", {1.0f, 0.5f}, {-264.0f, 0.0f}, kTopRow, "");
    HudPieces::IconIn(shop.gameObject(), "Diamond", "UI/Icons/Diamond", Look::Diamond(), 52.0f);
    hud.shopBtn = &shop;
}

void BuildNameAndBalance(GameObject& view, Hud& hud) {
    GameObject& plate = W::Child(view, "NamePlate", {0.5f, 1.0f}, {0.0f, -kNameTop}, {760.0f, 96.0f});
    hud.planetNameText = &W::Label(plate, "PlanetNameText", "", Look::TextLarge, Look::White(), {0.0f, 0.5f},
                                   {0.0f, 0.0f}, {530.0f, 96.0f}, engine::TextAnchor::MiddleCenter, true);
    engine::Button& rename = W::PillButton(plate, "RenameBtn", {1.0f, 0.5f}, {0.0f, 0.0f}, {220.0f, 72.0f},
                                           Look::Rgb(0x2A3A7A), Look::Rgb(0x1B2757), "", Look::TextSmall, Look::White());
    if (auto* label = rename.gameObject().GetComponentInChildren<engine::Text>(true)) {
        LocalizedLabel::Attach(*label, "Planet_Rename");
    }
    hud.renameBtn = &rename;
    const HudPieces::Balance balance = HudPieces::BalanceView(view, kBalanceTop, "200", "1 /s");
    hud.atomText = balance.atoms;
    hud.productSpeedText = balance.production;
}

// The boost and auto-tap down the left side, the wheel and the satellites down the right, the
// bonus bar under the balance, and the auto-tap marker over the planet.
void BuildOffers(GameObject& view, Hud& hud) {
    GameObject& left = HudPieces::SideColumn(view, "LeftColumn", 0.0f, kColumnsFromMiddle);
    hud.buffs.boostBtn = &HudPieces::BoostButton(left, 0);
    // This game's boost is a plain x3: no bonus per satellite to show.
    SetShown(ChildOf(hud.buffs.boostBtn.get(), "TimeText/Percent"), false);
    hud.buffs.clickFireBtn = &HudPieces::AutoTapButton(left, 1);
    GameObject& right = HudPieces::SideColumn(view, "RightColumn", 1.0f, kColumnsFromMiddle);
    hud.wheelBtn = &HudPieces::WheelButton(right, 0);
    hud.wheelRedpoint = ChildOf(hud.wheelBtn.get(), "RedPoint");
    hud.satelliteBtn = &HudPieces::SatelliteButton(right, 1);
    hud.bonusBarBtn = &HudPieces::BonusBar(view, kBonusBarTop);
    hud.clickTouchTrans = &HudPieces::TapMarker(view);
}

// The panel hangs from the canvas and not from MainView, so hiding that view leaves the part rows
// on screen.
void BuildBottom(GameObject& canvas, Hud& hud) {
    GameObject& face = W::BottomPanel(canvas, kBottomHeight);
    LocalizedLabel::Attach(W::Label(face, "Title", "", Look::TextTitle, Look::White(), {0.0f, 1.0f}, {32.0f, -18.0f},
                                    {420.0f, 84.0f}, engine::TextAnchor::MiddleLeft, true),
                           "Planet_Parts");
    // The order has to stay x1, x10, xMax, matching the indices 0, 1, 2 that the click handlers
    // pass to SelectPurchaseSize.
    const auto sizes = W::SizeButtons(face);
    hud.x1Btn = sizes[0];
    hud.x10Btn = sizes[1];
    hud.xMaxBtn = sizes[2];
    // The rows start 120 below the panel's top, clear of the title, which ends at 18 + 84 = 102,
    // and have 620 - 120 = 500 left.
    SPPartList::Build(face, -kHeader);
    // BottomPanel returns the inner face; its parent is stored so that the controller handles the
    // panel as a whole.
    hud.bottomContainer = &face.transform().parent()->gameObject();
}

}  // namespace

GameObject& BuildSinglePlanetHud(engine::World& world) {
    GameObject& canvas = UiFactory::CreateCanvas(world);
    auto* hud = canvas.AddComponent<SPCanvasController>();
    // The settings are pushed over the HUD, which stays the bottom of this stack.
    canvas.AddComponent<GameRoot>()->overHud = true;
    GameObject& view = UiFactory::CreateStretched(canvas, "MainView");
    hud->mainView = &view;
    BuildTop(view, *hud);
    BuildNameAndBalance(view, *hud);
    BuildOffers(view, *hud);
    BuildBottom(canvas, *hud);
    return canvas;
}
