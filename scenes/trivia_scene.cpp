/*
 * Puts a loading screen together: a generated planetary system as the backdrop, a canvas with a
 * tip panel and a progress bar, and a controller that drives them. The panel and the bar hang
 * under one hidden root, so switching that root on reveals both. The controller comes last because
 * it takes pointers to the finished widgets.
 */
#include "scenes/trivia_scene.h"

#include "app/async_load_scene.h"
#include "app/look.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "game/hud_widgets.h"
#include "scenes/generated_system.h"

namespace {

constexpr engine::vec2 kBarSize{840.0f, 36.0f};

// Returns the fill rather than the track, since the fill amount is what the loader changes.
engine::Image& CreateBar(engine::GameObject& parent) {
    engine::GameObject& track = UiFactory::CreateAnchored(parent, "ProgressBg", {0.5f, 0.0f}, {0.0f, 260.0f}, kBarSize);
    auto& trackImage = UiFactory::AddImage(
        track, Look::Panel(),
        UiFactory::ShapeSprite(engine::SpriteShape::RoundedRectangle, Look::White(), Look::White(), "BarTrack"));
    // Half the height, 36 / 2 = 18, turns the short ends into half circles.
    trackImage.sprite->cornerRadius = kBarSize.y / 2.0f;
    engine::GameObject& fill = UiFactory::CreateStretched(track, "ProgressFill");
    engine::Image& fillImage = UiFactory::AddImage(fill, Look::Atom());
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    // Starts empty, so no progress shows before the loader reports any.
    fillImage.fillAmount = 0.0f;
    return fillImage;
}

}  // namespace

void BuildTriviaScene(engine::World& world) {
    // A system of its own turns behind the tip, new at every visit.
    BuildGeneratedSystem(world, 0);
    engine::GameObject& canvas = UiFactory::CreateCanvas(world);

    // Shown by the overlay when it starts.
    engine::GameObject& loadUI = UiFactory::CreateStretched(canvas, "LoadUI");
    loadUI.SetActive(false);
    // The tip sits on a panel below the star, which it leaves in view.
    engine::GameObject& plate = UiFactory::CreateAnchored(loadUI, "TipPanel", {0.5f, 0.0f}, {0.0f, 360.0f},
                                                          {1080.0f - 2.0f * Look::SafeMargin, 380.0f});
    engine::GameObject& face = HudWidgets::Panel(plate, Look::PanelCornerRadius);
    engine::GameObject& tip = UiFactory::CreateStretched(face, "TipText", 36.0f);
    // Left blank here; the loader receives this text through loadText.
    engine::Text& tipText = UiFactory::AddText(tip, "", Look::TextTitle, Look::White());
    engine::Image& fill = CreateBar(loadUI);

    engine::GameObject& controller = world.CreateObject("LoadingController");
    auto* overlay = controller.AddComponent<AsyncLoadScene>();
    // The loader is wired by plain pointers, so these widgets must live as long as it uses them.
    overlay->loadUI = &loadUI;
    overlay->loadProgress = &fill;
    overlay->loadText = &tipText;
}
