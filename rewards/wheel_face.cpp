/*
 * Builds the picture of a prize wheel out of nested UI objects and hands the pieces back for a
 * view to wire up. Build makes the frame, the wheel and the hidden prize panel, with the holders
 * for labels and lines still empty; BuildSector and DivideWheel make what goes in them. Both rely
 * on one trick: a label or line is placed at the wheel's centre with its pivot there, so a plain
 * rotation puts it in position.
 */
#include "rewards/wheel_face.h"

#include <vector>

#include "app/look.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"

using engine::GameObject;
using W = HudWidgets;

namespace {

// The label ring must fit the disc: labels reach SectorRadius plus half a label, 250 + 75 = 325,
// from the centre, and the disc inside the rim ends at 350 - 14 = 336.
constexpr float kSectorSize = 150.0f;
constexpr float kWheelSize = 700.0f;
constexpr float kWheelY = 120.0f;
constexpr float kRim = 14.0f;

}  // namespace

GameObject& WheelFace::BuildSector(GameObject& parent, const std::string& name, bool diamonds, const std::string& amount,
                                  bool light) {
    GameObject& sector = W::Child(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, engine::vec2(kSectorSize));
    // Its pivot is the wheel's centre, the label SectorRadius above it.
    sector.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f - SectorRadius / kSectorSize};
    W::Picture(sector, "UI/Circle", light ? Look::Rgb(0x3A4FA0) : Look::Rgb(0x26337A)).raycastTarget = false;
    GameObject& icon = W::Child(sector, "PrizeImg", {0.5f, 0.5f}, {0.0f, 24.0f}, engine::vec2(64.0f));
    W::Picture(icon, diamonds ? "UI/Icons/Diamond" : "UI/Icons/Atom", diamonds ? Look::Diamond() : Look::Atom())
        .raycastTarget = false;
    W::Label(sector, "PrizeName", amount, Look::TextSmall, Look::White(), {0.5f, 0.5f}, {0.0f, -38.0f},
             {kSectorSize, 44.0f}, engine::TextAnchor::MiddleCenter, true);
    return sector;
}

WheelFace::Parts WheelFace::Build(GameObject& root, const std::string& title) {
    Parts out;
    const PopupDialog::Parts parts = PopupDialog::Frame(root, title, {940.0f, 1360.0f});
    out.face = parts.face;
    out.closeBtn = parts.closeBtn;
    GameObject& lottery = UiFactory::CreateStretched(*parts.face, "LotteryView");
    out.lotteryView = &lottery;
    GameObject& wheel = W::Child(lottery, "Wheel", {0.5f, 0.5f}, {0.0f, kWheelY}, engine::vec2(kWheelSize));
    W::Picture(wheel, "UI/Circle", Look::Rgb(0xF2C94C)).raycastTarget = false;
    GameObject& disc = UiFactory::CreateStretched(wheel, "Disc", kRim);
    W::Picture(disc, "UI/Circle", Look::Rgb(0x141C45)).raycastTarget = false;
    // Dividers, Items and Hub hang from the wheel and turn with it; the pointer hangs from
    // lotteryView and stays still.
    out.wheel = &wheel;
    // DivideWheel finds this object by its name, so the two must agree.
    out.dividers = &UiFactory::CreateStretched(wheel, "Dividers");
    out.items = &UiFactory::CreateStretched(wheel, "Items");
    GameObject& hub = W::Child(wheel, "Hub", {0.5f, 0.5f}, {0.0f, 0.0f}, engine::vec2(120.0f));
    W::Picture(hub, "UI/Circle", Look::Rgb(0xF2C94C)).raycastTarget = false;
    W::Picture(W::Child(hub, "Star", {0.5f, 0.5f}, {0.0f, 0.0f}, engine::vec2(70.0f)), "UI/Icons/Star",
               Look::Rgb(0x141C45))
        .raycastTarget = false;
    // The pointer over the top of the wheel marks the sector that wins.
    GameObject& pointer = W::Child(lottery, "Pointer", {0.5f, 0.5f}, {0.0f, kWheelY + kWheelSize * 0.5f},
                                   {56.0f, 90.0f});
    W::Gradient(pointer, Look::Rgb(0xFF5A5A), Look::Rgb(0xB0302F), 28.0f).raycastTarget = false;

    GameObject& prize = UiFactory::CreateStretched(*parts.face, "ShowPrizeView");
    out.prizeView = &prize;
    W::Picture(W::Child(prize, "Glow", {0.5f, 0.5f}, {0.0f, 200.0f}, engine::vec2(420.0f)), "UI/Glow",
               Look::Rgb(0xFFFFFF, 0.35f))
        .raycastTarget = false;
    // Index 0 is diamonds and 1 atoms, the order Parts gives for prizeImgs. Both icons share one
    // spot, so they would overlap if shown together.
    const char* paths[2] = {"UI/Icons/Diamond", "UI/Icons/Atom"};
    const engine::vec4 colors[2] = {Look::Diamond(), Look::Atom()};
    const char* names[2] = {"DiamondImg", "AtomImg"};
    for (int i = 0; i < 2; ++i) {
        GameObject& icon = W::Child(prize, names[i], {0.5f, 0.5f}, {0.0f, 200.0f}, engine::vec2(220.0f));
        W::Picture(icon, paths[i], colors[i]).raycastTarget = false;
        out.prizeImgs[static_cast<std::size_t>(i)] = &icon;
    }
    out.prizeText = &W::Label(prize, "PrizeText", "", Look::TextLarge, Look::White(), {0.5f, 0.5f},
                                   {0.0f, -20.0f}, {760.0f, 110.0f}, engine::TextAnchor::MiddleCenter, true);
    prize.SetActive(false);
    return out;
}

void WheelFace::DivideWheel(GameObject* wheel, std::size_t count) {
    engine::Transform* found = wheel ? wheel->transform().Find("Dividers") : nullptr;
    if (!found) return;
    GameObject& dividers = found->gameObject();
    // A copy, so that destroying children cannot disturb the list being walked.
    const std::vector<engine::Transform*> before = dividers.transform().children();
    for (engine::Transform* child : before) dividers.world().Destroy(&child->gameObject());
    // One sector has no neighbour to be divided from; the old lines are already dealt with by now.
    if (count < 2) return;
    const float item = 360.0f / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& line = W::Child(dividers, "Divider" + std::to_string(i), {0.5f, 0.5f}, {0.0f, 0.0f},
                                    {6.0f, kWheelSize * 0.5f - kRim});
        W::Picture(line, "UI/Square", Look::Rgb(0xF2C94C, 0.8f)).raycastTarget = false;
        // Pivoted on the hub, so its turn sweeps it round the wheel.
        line.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};
        // The half step puts lines between sector centres: with 8 sectors the step is 45 degrees
        // and the lines stand at 22.5, 67.5 and so on to 337.5.
        line.transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, item * (static_cast<float>(i) + 0.5f)));
    }
}
