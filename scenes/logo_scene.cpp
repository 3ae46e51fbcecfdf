#include "scenes/logo_scene.h"

#include "app/logo_controller.h"
#include "app/look.h"
#include "app/ui_factory.h"
#include "assets/galaxy_art.h"
#include "core/data_reformat_script.h"
#include "core/game_data.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite_factory.h"
#include "progression/current_galaxy_repair.h"
#include "services/audio_helpers.h"
#include "services/data_log_script.h"

void BuildLogoScene(engine::World& world) {
    engine::GameObject& canvas = UiFactory::CreateCanvas(world);
    engine::Image& background = UiFactory::CreateSpaceBackground(canvas);

    engine::GameObject& logo = UiFactory::CreateAnchored(canvas, "Logo", {0.5f, 0.55f}, {0.0f, 0.0f}, {420.0f, 420.0f});
    // An orbit ring in the atom colour; the image tint stays white so the fade keeps the ring's hue.
    engine::Image& logoImage =
        UiFactory::AddImage(logo, Look::White(),
                            UiFactory::ShapeSprite(engine::SpriteShape::Ring, Look::Atom(),
                                                   Look::Atom() * engine::vec4(0.6f, 0.6f, 0.6f, 1.0f), "LogoRing"));
    logoImage.preserveAspect = true;

    engine::GameObject& title =
        UiFactory::CreateAnchored(canvas, "LogoText", {0.5f, 0.55f}, {0.0f, -330.0f}, {900.0f, 140.0f});
    engine::Text& logoText = UiFactory::AddText(title, "Orrery", Look::TextHuge, Look::White());
    logoText.bold = true;

    engine::GameObject& controller = world.CreateObject("LogoController");
    auto* logoController = controller.AddComponent<LogoController>();
    logoController->splashLogo = &logoImage;
    logoController->bgImg = &background;
    logoController->logoText = &logoText;
    // Saved records are brought up to date here, long before the game scene reads them.
    controller.AddComponent<DataReformatScript>();
    controller.AddComponent<CurrentGalaxyRepair>();
    CreateAudioHelpers(world);
    // The game's HUD wants its icons and the next galaxy's picture at once: they are made
    // while the logo shows.
    engine::PreloadIcons(world.resources());
    // The stored index is not repaired yet: a hostile one preloads nothing.
    if (const int current = GameData::GetCurrentGalaxyIndex(); current >= 1 && current < GameData::GalaxyCount) {
        world.resources().Preload(assets::GalaxyPicturePath(current + 1));
    }
    world.CreateObject("DataLogScript").AddComponent<DataLogScript>();
}
