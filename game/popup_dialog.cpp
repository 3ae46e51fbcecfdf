/*
 * Builds the parts that dialogs share and takes them down again. A dialog makes its root, has
 * Frame add the dim, panel, title and X, then hangs its own lines and buttons on the returned
 * face. Frame leaves the X unbound, so the caller must bind it, and Close is the common way out.
 */
#include "game/popup_dialog.h"

#include "app/look.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/hud_widgets.h"

using engine::GameObject;
using W = HudWidgets;

namespace {

constexpr float kClose = 88.0f;
constexpr float kAmountIcon = 72.0f;
const engine::vec2 kActionSize{380.0f, Look::PrimaryButtonHeight};

}  // namespace

GameObject& PopupDialog::Root(engine::World& world, std::string name) {
    GameObject& root = world.CreateObject(std::move(name));
    root.AddComponent<engine::RectTransform>()->Stretch(0.0f);
    return root;
}

PopupDialog::Parts PopupDialog::Frame(GameObject& root, const std::string& title, engine::vec2 panelSize) {
    // The dim is a raycast target, so no tap reaches the HUD underneath.
    UiFactory::AddDim(root);
    // Dim and panel are separate so the opening animation scales the panel alone while the dim
    // covers the screen from the start.
    GameObject& panel = W::Child(root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
    GameObject& face = W::Panel(panel, Look::PanelCornerRadius);
    // The title gives up one X button's width on each side, which keeps it centred and clear of
    // the X: a 900 wide panel leaves 724.
    engine::Text& text = W::Label(face, "Title", title, Look::TextTitle, Look::White(), {0.5f, 1.0f}, {0.0f, -24.0f},
                                  {panelSize.x - 2.0f * kClose, 80.0f}, engine::TextAnchor::MiddleCenter, true);
    engine::Button& close = W::PillButton(face, "CloseBtn", {1.0f, 1.0f}, {-20.0f, -20.0f}, engine::vec2(kClose),
                                          Look::Rgb(0x2A3A7A), Look::Rgb(0x1B2757), "X", Look::TextTitle,
                                          Look::White());
    auto* pop = panel.AddComponent<engine::Animator>();
    pop->AddTrigger("Open", engine::Animator::PopIn(PopFrom, PopSeconds));
    pop->SetTrigger("Open");
    return {&root, &panel, &face, &text, &close};
}

// Hidden first, so the pop-up is out of sight whenever the world carries out the destruction.
void PopupDialog::Close(GameObject& root) {
    root.SetActive(false);
    root.world().Destroy(&root);
}

engine::Text& PopupDialog::AmountLine(GameObject& face, std::string name, float y, bool diamonds) {
    // The icon's name is built before `name` is moved into the label below; the other way round it
    // would be built from a moved-from string.
    GameObject& icon = W::Child(face, name + "Icon", {0.5f, 1.0f}, {-220.0f, y}, engine::vec2(kAmountIcon));
    W::Picture(icon, diamonds ? "UI/Icons/Diamond" : "UI/Icons/Atom", diamonds ? Look::Diamond() : Look::Atom())
        .raycastTarget = false;
    return W::Label(face, std::move(name), "+0", Look::TextLarge, Look::White(), {0.5f, 1.0f}, {40.0f, y},
                    {420.0f, 96.0f}, engine::TextAnchor::MiddleCenter, true);
}

// Placed from the middle of the face's bottom edge. Buttons are 380 wide, so a pair at x -210 and
// 210 stands 40 apart.
engine::Button& PopupDialog::ActionButton(GameObject& face, std::string name, engine::vec2 position,
                                          const std::string& label, bool primary) {
    const engine::vec4 top = primary ? Look::Rgb(0x2FBF65) : Look::Rgb(0x2A3A7A);
    const engine::vec4 bottom = primary ? Look::Rgb(0x1E8A47) : Look::Rgb(0x1B2757);
    return W::PillButton(face, std::move(name), {0.5f, 0.0f}, position, kActionSize, top, bottom, label,
                         Look::TextBody, Look::White());
}

engine::Text& PopupDialog::BodyText(GameObject& face, std::string name, const std::string& text, float y) {
    engine::Text& label = W::Label(face, std::move(name), text, Look::TextBody, Look::Rgb(0xFFFFFF, 0.85f),
                                   {0.5f, 1.0f}, {0.0f, y}, {760.0f, 120.0f});
    // Without wrapping, a long translation would not be broken into lines within the 760 wide box.
    label.wrap = true;
    return label;
}
