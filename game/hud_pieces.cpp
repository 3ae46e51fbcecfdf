/*
 * Builds HUD elements as small object trees from the HudWidgets primitives and hands back the
 * components whose text, fill or clicks a HUD drives later. Offsets run from an anchor of the
 * parent with y upwards, so a distance down from a top edge is negative. Pictures laid over a
 * button ignore raycasts, which leaves the press to the button's own graphic. Parts tied to a
 * state, such as red points, the boost countdown and the tap marker, start inactive. Child names
 * are part of the contract, since other HUD code finds some of them by path.
 */
#include "game/hud_pieces.h"

#include <string>

#include "app/localized_label.h"
#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;
using W = HudWidgets;

namespace {

// Slots hang from the column's top edge, and its pivot lies there too, so changing this height
// moves no button.
constexpr float kColumnHeight = 800.0f;

// The labels follow the language as soon as the player picks another.
engine::Button& Localized(engine::Button& button, const char* term) {
    // Must run before a button gets further texts: BoostButton adds its "x3" and countdown
    // afterwards, so at this point the caption is the one Text to find. A button without a Text is
    // left as it is.
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>(true)) LocalizedLabel::Attach(*label, term);
    return button;
}

}  // namespace


engine::Image& HudPieces::IconIn(GameObject& parent, const char* name, const char* path, vec4 color, float size,
                                 vec2 position) {
    GameObject& icon = W::Child(parent, name, {0.5f, 0.5f}, position, vec2(size));
    engine::Image& image = W::Picture(icon, path, color);
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

HudPieces::Level HudPieces::LevelPill(GameObject& top) {
    // The pill is 440 wide. The bar keeps 28 from the right edge and is 256 wide, so it spans 156
    // to 412 from the left.
    GameObject& level = W::Child(top, "LevelView", {0.0f, 0.5f}, {0.0f, 0.0f}, {440.0f, Look::Hud::TopRow});
    W::Panel(level, Look::Hud::TopRow * 0.5f);
    engine::Text& text = W::Label(level, "LevelText", "Lv.1", Look::TextBody, Look::White(), {0.0f, 0.5f},
                                  {28.0f, 0.0f}, {130.0f, Look::Hud::TopRow}, engine::TextAnchor::MiddleLeft, true);
    GameObject& bar = W::Child(level, "LevelBar", {1.0f, 0.5f}, {-28.0f, 0.0f}, {256.0f, 26.0f});
    W::Gradient(bar, Look::Rgb(0x0B1230, 0.9f), Look::Rgb(0x0B1230, 0.9f), 13.0f).raycastTarget = false;
    // An inset of 3 leaves a fill 20 high in the 26 high track, hence radius 10 inside radius 13:
    // the ends of both stay round.
    GameObject& fill = UiFactory::CreateStretched(bar, "LevelProgress", 3.0f);
    engine::Image& progress = W::Gradient(fill, Look::Positive(), W::Shade(Look::Positive(), 0.7f), 10.0f);
    progress.raycastTarget = false;
    // Progress is shown through fillAmount, 0 empty to 1 full, without resizing the rect. It stays
    // empty until the HUD writes a value.
    progress.fillMethod = engine::FillMethod::Horizontal;
    progress.fillAmount = 0.0f;
    return {&level, &text, &progress};
}

engine::Text& HudPieces::DiamondPill(GameObject& top, float width) {
    GameObject& pill = W::Child(top, "DiamondView", {1.0f, 0.5f}, {0.0f, 0.0f}, {width, Look::Hud::TopRow});
    W::Panel(pill, Look::Hud::TopRow * 0.5f);
    // IconIn measures from the pill's middle, so half the width is taken off to place the icon's
    // centre 52 from the left edge at any `width`. The icon then covers 22 to 82, clear of the
    // text that starts at 96.
    IconIn(pill, "DiamondIcon", "UI/Icons/Diamond", Look::Diamond(), 60.0f, {52.0f - width * 0.5f, 0.0f});
    // The text box runs from 96 to 216, so a pill narrower than 216 would let it stick out on the
    // right.
    return W::Label(pill, "DiamondText", "0", Look::TextBody, Look::White(), {0.0f, 0.5f}, {96.0f, 0.0f},
                    {120.0f, Look::Hud::TopRow}, engine::TextAnchor::MiddleLeft, true);
}

HudPieces::Balance HudPieces::BalanceView(GameObject& view, float top, const char* atoms, const char* production) {
    GameObject& balance = W::Child(view, "Balance", {0.5f, 1.0f}, {0.0f, -top}, {900.0f, Look::Hud::BalanceHeight});
    // A soft backing, so the balance and the production read over a bright star behind them.
    GameObject& plate = W::Child(balance, "Plate", {0.5f, 1.0f}, {0.0f, -48.0f}, {600.0f, 200.0f});
    W::Gradient(plate, Look::Rgb(0x070B1A, 0.45f), Look::Rgb(0x070B1A, 0.45f), 48.0f).raycastTarget = false;
    // The rows meet without gaps, measured down from the top: icon 0 to 60, amount 60 to 176,
    // production 176 to 236. The plate covers 48 to 248, behind both texts, and is created first
    // so that they are drawn over it. Changing one height means moving the rows below it.
    GameObject& atom = W::Child(balance, "AtomIcon", {0.5f, 1.0f}, {0.0f, 0.0f}, vec2(60.0f));
    W::Picture(atom, "UI/Icons/Atom", Look::Atom()).raycastTarget = false;
    engine::Text& atomText = W::Label(balance, "AtomText", atoms, Look::TextHuge, Look::White(), {0.5f, 1.0f},
                                      {0.0f, -60.0f}, {900.0f, 116.0f}, engine::TextAnchor::MiddleCenter, true);
    engine::Text& speed = W::Label(balance, "ProductSpeedText", production, Look::TextTitle, Look::Atom(),
                                   {0.5f, 1.0f}, {0.0f, -176.0f}, {900.0f, 60.0f});
    return {&atomText, &speed};
}

engine::Button& HudPieces::BonusBar(GameObject& view, float top) {
    // The label can start empty because PillButton creates its Text regardless, and Localized then
    // ties that Text to the term.
    engine::Button& bar = Localized(W::PillButton(view, "BonusBarBtn", {0.5f, 1.0f}, {0.0f, -top}, {380.0f, Look::Hud::BonusBarHeight},
                                                  Look::Rgb(0x2A3A7A, 0.9f), Look::Rgb(0x1B2757, 0.9f), "",
                                                  Look::TextSmall, Look::White()),
                                    "TimeMachine");
    GameObject& object = bar.gameObject();
    // The label leaves room for the clock on the left.
    object.transform().Find("Text")->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x = 30.0f;
    // A negative inset grows the glow 14 beyond the button on each side.
    GameObject& shine = UiFactory::CreateStretched(object, "Shine", -14.0f);
    W::Picture(shine, "UI/Glow", Look::Rgb(0xFFFFFF, 0.45f)).raycastTarget = false;
    // PillButton has already created the label, so the glow is moved to the front of the child
    // order to be drawn under it.
    shine.transform().SetSiblingIndex(0);
    shine.SetActive(false);
    // A clock face, a ring with one hand; it pulses while the bar is lit.
    GameObject& clock = W::Child(object, "Image", {0.0f, 0.5f}, {20.0f, 0.0f}, vec2(56.0f));
    W::Picture(clock, "UI/Ring", Look::Hud::Gold()).raycastTarget = false;
    // Centred 8 above the middle and 20 long, the hand reaches from -2 to 18, within the ring's
    // radius of 28.
    GameObject& hand = W::Child(clock, "Hand", {0.5f, 0.5f}, {0.0f, 8.0f}, {5.0f, 20.0f});
    W::Picture(hand, "UI/Square", Look::Hud::Gold()).raycastTarget = false;
    auto* pulse = clock.AddComponent<engine::Animator>();
    pulse->SetIdle(engine::Animator::Pulse(1.2f, 0.5f));
    // Off at first, like the shine: the bar starts unlit.
    pulse->SetEnabled(false);
    W::RedPoint(object, {4.0f, 4.0f});
    return bar;
}

GameObject& HudPieces::SideColumn(GameObject& view, const char* name, float side, float y) {
    // The margin points inwards: to the right on the left side, to the left on the right side.
    const float x = side < 0.5f ? Look::SafeMargin : -Look::SafeMargin;
    GameObject& column = W::Child(view, name, {side, 0.5f}, {x, y}, {Look::Hud::SideButton + 40.0f, kColumnHeight});
    // Child made the pivot equal to the anchor, which would centre the column on `y`. With the
    // pivot at the top, `y` = 300 puts the top edge 300 above the middle and the bottom 500 below
    // it.
    column.GetComponent<engine::RectTransform>()->pivot = {side, 1.0f};
    return column;
}

engine::Button& HudPieces::RoundSideButton(GameObject& column, const char* name, int slot, const char* caption) {
    // Slot 0 touches the column's top and each further slot lies one SideSlot lower. The
    // translated caption is passed in at once because RoundButton builds no label for an empty
    // one, and Localized would then have nothing to attach to.
    return Localized(W::RoundButton(column, name, {0.5f, 1.0f}, {0.0f, -Look::Hud::SideSlot * static_cast<float>(slot)}, Look::Hud::SideButton,
                                    MyLanguageHelper::GetI2Text(caption)),
                     caption);
}

engine::Button& HudPieces::BoostButton(GameObject& column, int slot) {
    engine::Button& boost = RoundSideButton(column, "BoostBtn", slot, "Hud_Boost");
    GameObject& object = boost.gameObject();
    // The "x3" and the red point share this child, so the red point's path is "Circle/RedPoint",
    // which HudPopups uses to hide it.
    GameObject& circle = UiFactory::CreateStretched(object, "Circle");
    W::Label(circle, "X3", "x3", Look::TextTitle, Look::Positive(), {0.5f, 0.5f}, {0.0f, 0.0f}, vec2(Look::Hud::SideButton),
             engine::TextAnchor::MiddleCenter, true);
    W::RedPoint(circle);
    // While a boost runs its countdown and bonus show beside the button, towards the body.
    engine::Text& time = W::PlatedLabel(object, "TimeText", "05:00", Look::TextSmall, Look::Positive(), {1.0f, 0.5f},
                                        {10.0f, -22.0f}, {112.0f, 40.0f});
    time.bold = true;
    // With the pivot moved to its left edge, the plate starts 10 past the button's right edge
    // instead of lying over the button.
    time.gameObject().GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
    // The top edge sits 44 above the countdown's top and the plate is 40 high, leaving a gap of 4
    // between the two.
    W::PlatedLabel(time.gameObject(), "Percent", "+300%", Look::TextSmall, Look::Positive(), {0.5f, 1.0f}, {0.0f, 44.0f},
                   {112.0f, 40.0f})
        .bold = true;
    // The bonus is a child of the countdown, so this one switch hides or shows both.
    time.gameObject().SetActive(false);
    return boost;
}

engine::Button& HudPieces::AutoTapButton(GameObject& column, int slot) {
    engine::Button& fire = RoundSideButton(column, "ClickFireBtn", slot, "Hud_AutoTap");
    IconIn(fire.gameObject(), "Hand", "UI/Icons/Hand", Look::White(), 64.0f);
    // Directly under the button, unlike the boost's: HudPopups finds it as "RedPoint".
    W::RedPoint(fire.gameObject());
    return fire;
}

engine::Button& HudPieces::WheelButton(GameObject& column, int slot) {
    engine::Button& wheel = RoundSideButton(column, "WheelBtn", slot, "Hud_Wheel");
    IconIn(wheel.gameObject(), "Rim", "UI/Ring", Look::Hud::Gold(), 70.0f);
    IconIn(wheel.gameObject(), "Star", "UI/Icons/Star", Look::Hud::Gold(), 36.0f);
    W::RedPoint(wheel.gameObject());
    return wheel;
}

engine::Button& HudPieces::SatelliteButton(GameObject& column, int slot) {
    engine::Button& satellite = RoundSideButton(column, "SatelliteBtn", slot, "Hud_Satellite");
    IconIn(satellite.gameObject(), "Orbit", "UI/Ring", Look::Rgb(0x8FA6FF), 72.0f);
    IconIn(satellite.gameObject(), "Planet", "UI/Circle", Look::Rgb(0x8FA6FF), 30.0f);
    // The offset is about 34 from the centre, so the moon sits on the orbit, whose outer radius is
    // 36.
    IconIn(satellite.gameObject(), "Moon", "UI/Circle", Look::White(), 16.0f, {26.0f, 22.0f});
    return satellite;
}

engine::RectTransform& HudPieces::TapMarker(GameObject& view) {
    GameObject& marker = W::Child(view, "ClickTouchTrans", {0.5f, 0.5f}, {0.0f, -40.0f}, vec2(120.0f));
    W::Picture(marker, "UI/Icons/Hand", Look::Rgb(0xFFFFFF, 0.85f)).raycastTarget = false;
    marker.AddComponent<engine::Animator>()->SetIdle(engine::Animator::Pulse(0.85f, 0.25f));
    // The box's bottom is 70 below the hand's lower edge and the box is 64 high, so the countdown
    // hangs 6 under the hand.
    W::Label(marker, "TimeText", "00:00", Look::TextTitle, Look::White(), {0.5f, 0.0f}, {0.0f, -70.0f}, {300.0f, 64.0f},
             engine::TextAnchor::MiddleCenter, true);
    marker.SetActive(false);
    return *marker.GetComponent<engine::RectTransform>();
}
