/*
 * Draws the demo video and reports its two moments through callbacks. Build creates the canvas,
 * texts and close button and notes the start time; Update then counts on the unscaled clock and
 * calls onCountdownOver once. ClickCloseBtn removes the canvas and calls onClosed whether or not
 * the countdown has ended, so the owner has to remember which came first. Both callbacks are empty
 * when Build returns, and an empty one is skipped.
 */
#include "services/demo_video_overlay.h"

#include <cmath>
#include <string>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite_factory.h"

namespace {

constexpr int kTopmost = 10000;

engine::Text& Label(engine::GameObject& parent, const char* name, std::string text, int size, float y) {
    engine::GameObject& object = UiFactory::CreateAnchored(parent, name, {0.5f, 0.5f}, {0.0f, y}, {960.0f, 120.0f});
    return UiFactory::AddText(object, std::move(text), size, Look::White());
}

}  // namespace

DemoVideoOverlay& DemoVideoOverlay::Build(engine::World& world) {
    engine::GameObject& canvas = UiFactory::CreateCanvas(world, "DemoVideoOverlay");
    canvas.GetComponent<engine::Canvas>()->sortingOrder = kTopmost;
    world.DontDestroyOnLoad(canvas);
    // The backdrop takes every touch, so nothing under the video can be pressed.
    engine::GameObject& backdrop = UiFactory::CreateStretched(canvas, "Backdrop");
    UiFactory::AddImage(backdrop, Look::SpaceDeep());
    auto* overlay = canvas.AddComponent<DemoVideoOverlay>();
    Label(canvas, "TitleText", MyLanguageHelper::GetI2Text("DemoVideo_Title"), Look::TextTitle, 420.0f);
    engine::GameObject& screen = UiFactory::CreateAnchored(canvas, "Screen", {0.5f, 0.5f}, {0.0f, 180.0f}, {260.0f, 260.0f});
    UiFactory::AddImage(screen, Look::Panel(), engine::MakeUiSprite("UI/Circle")).raycastTarget = false;
    engine::GameObject& play = UiFactory::CreateStretched(screen, "PlayIcon", 70.0f);
    UiFactory::AddImage(play, Look::Atom(), engine::MakeUiSprite("UI/Icons/Play")).raycastTarget = false;
    overlay->countdownText = &Label(canvas, "CountdownText", "", Look::TextHuge, -60.0f);
    Label(canvas, "HintText", MyLanguageHelper::GetI2Text("DemoVideo_Hint"), Look::TextBody, -200.0f);

    engine::GameObject& close = UiFactory::CreateAnchored(canvas, "CloseBtn", {1.0f, 1.0f},
                                                          {-Look::SafeMargin - 60.0f, -Look::SafeMargin - 60.0f},
                                                          {120.0f, 120.0f});
    UiFactory::AddImage(close, Look::Panel(), engine::MakeUiSprite("UI/Circle"));
    engine::GameObject& cross = UiFactory::CreateStretched(close, "Label");
    UiFactory::AddText(cross, "X", Look::TextTitle, Look::White());
    engine::Ref<DemoVideoOverlay> self(overlay);
    close.AddComponent<engine::Button>()->AddListener([self] {
        if (self) self->ClickCloseBtn();
    });
    // Without this start time the first Update would count from the clock's zero and could end the
    // countdown at once.
    overlay->shownAt_ = world.clock().unscaledTime();
    overlay->ShowCountdown();
    return *overlay;
}

void DemoVideoOverlay::Update() {
    if (over_) return;
    elapsed_ = world().clock().unscaledTime() - shownAt_;
    ShowCountdown();
    if (elapsed_ < CountdownSeconds) return;
    // Set before the callback, so the countdown is reported once even if the callback leads back
    // here. The local copy keeps the function alive should the callback replace or clear the
    // member.
    over_ = true;
    if (auto done = onCountdownOver) done();
}

void DemoVideoOverlay::ShowCountdown() {
    if (!countdownText) return;
    // Rounded up, so the label opens at 5, shows 1 with 0.8 s left, and turns to the earned text
    // only when nothing is left.
    const int left = static_cast<int>(std::ceil(CountdownSeconds - elapsed_));
    countdownText->text = left > 0 ? std::to_string(left) : MyLanguageHelper::GetI2Text("DemoVideo_Earned");
}

void DemoVideoOverlay::ClickCloseBtn() {
    gameObject().SetActive(false);
    world().Destroy(&gameObject());
    // Runs from a copy, so the handler may clear onClosed. The member is read after Destroy, which
    // must therefore leave this component alive until then.
    if (auto closed = onClosed) closed();
}
