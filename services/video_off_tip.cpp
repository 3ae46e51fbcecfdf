/*
 * Shows a short toast saying that videos are off, and lets a disabled button answer a press with
 * it. The toast is built afresh on its own canvas, found again by name, and handed to a
 * NoNetworkView component to run.
 */
#include "services/video_off_tip.h"

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/no_network_view.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

constexpr const char* kName = "VideoOffTip";
constexpr engine::vec2 kStrip{1080.0f, 200.0f};

}  // namespace

void VideoOffTip::Show(engine::World& world) {
    if (engine::GameObject* shown = world.Find(kName)) {
        // Switched off before Destroy so the old toast is out of sight before its successor is
        // built, even if destruction takes effect later.
        shown->SetActive(false);
        world.Destroy(shown);
    }
    engine::GameObject& canvas = UiFactory::CreateCanvas(world, kName);
    canvas.GetComponent<engine::Canvas>()->sortingOrder = SortingOrder;
    engine::GameObject& strip = UiFactory::CreateAnchored(canvas, "Bg", {0.5f, 0.5f}, {0.0f, 0.0f}, kStrip);
    engine::Image& background = UiFactory::AddImage(strip, engine::vec4(0.0f));
    background.raycastTarget = false;  // a toast never takes a touch
    engine::GameObject& label = UiFactory::CreateStretched(strip, "TipText", Look::SafeMargin);
    engine::Text& text = UiFactory::AddText(label, MyLanguageHelper::GetI2Text("Tip_VideosOff"), Look::TextBody,
                                            Look::White());
    text.raycastTarget = false;
    auto* toast = canvas.AddComponent<NoNetworkView>();
    toast->bgImg = &background;
    toast->tipText = &text;
}

void VideoOffTip::ExplainWhenPressed(engine::Button& button) {
    engine::Ref<engine::Button> owner(&button);
    // The button's callback holds a Ref to the button itself, and takes the world from it at the
    // time of the press.
    button.onRefused = [owner] {
        if (owner) Show(owner->world());
    };
}
