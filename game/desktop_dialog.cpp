/*
 * Builds a dialog as a canvas of its own and returns that canvas with the panel's inside;
 * destroying the canvas is how the dialog closes.
 */
#include "game/desktop_dialog.h"

#include "app/ui_factory.h"
#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/popup_dialog.h"
#include "game/top_view.h"

using engine::GameObject;

void DesktopDialog::BindClose(engine::Button& button, GameObject& root) {
    engine::Ref<GameObject> owner(&root);
    button.AddListener([owner] {
        // Tested at click time, because another button bound to the same dialog may have closed it
        // already.
        if (owner) owner->world().Destroy(owner.get());
    });
}

DesktopDialog::Parts DesktopDialog::Open(GameObject& canvas, std::string name, const std::string& title,
                                         engine::vec2 panelSize) {
    // Worked out before the new canvas is created, so that the dialog itself cannot count among
    // the open windows.
    const int order = TopView::OrderAboveWindows(canvas);
    GameObject& dim = UiFactory::CreateCanvas(canvas.world(), std::move(name));
    auto* own = dim.GetComponent<engine::Canvas>();
    own->sortingOrder = order;
    if (const auto* screen = canvas.GetComponent<engine::Canvas>()) own->maxAspect = screen->maxAspect;
    const PopupDialog::Parts frame = PopupDialog::Frame(dim, title, panelSize);
    BindClose(*frame.closeBtn, dim);
    return {&dim, frame.face};
}
