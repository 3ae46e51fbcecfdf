#include "game/desktop_dialog.h"

#include "app/look.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "game/hud_widgets.h"

using engine::GameObject;
using W = HudWidgets;

namespace {

constexpr float kPopFrom = 0.25f;
constexpr float kPopSeconds = 0.3f;
constexpr float kClose = 88.0f;

}  // namespace

void DesktopDialog::BindClose(engine::Button& button, GameObject& root) {
    engine::Ref<GameObject> owner(&root);
    button.AddListener([owner] {
        if (owner) owner->world().Destroy(owner.get());
    });
}

DesktopDialog::Parts DesktopDialog::Open(GameObject& canvas, std::string name, const std::string& title,
                                         engine::vec2 panelSize) {
    GameObject& dim = UiFactory::CreateStretched(canvas, std::move(name));
    UiFactory::AddImage(dim, Look::Rgb(0x000000, 0.6f));
    GameObject& panel = W::Child(dim, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
    GameObject& face = W::Panel(panel, Look::PanelCornerRadius);
    W::Label(face, "Title", title, Look::TextTitle, Look::White(), {0.5f, 1.0f}, {0.0f, -24.0f},
             {panelSize.x - 2.0f * kClose, 80.0f}, engine::TextAnchor::MiddleCenter, true);
    engine::Button& close = W::PillButton(face, "CloseBtn", {1.0f, 1.0f}, {-20.0f, -20.0f}, engine::vec2(kClose),
                                          Look::Rgb(0x2A3A7A), Look::Rgb(0x1B2757), "X", Look::TextTitle,
                                          Look::White());
    BindClose(close, dim);
    auto* pop = panel.AddComponent<engine::Animator>();
    pop->AddTrigger("Open", engine::Animator::PopIn(kPopFrom, kPopSeconds));
    pop->SetTrigger("Open");
    return {&dim, &face};
}
