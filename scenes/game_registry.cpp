/*
 * Connects the game's scene names to their builders and fills the world's resource registry with
 * templates and generated assets. The builders are only handed over as functions here, so no scene
 * is built by this code itself. Scene order matters for the first entry, while the resource
 * registrations pass nothing to each other and share only the registry.
 */
#include "scenes/game_registry.h"

#include "bodies/sun_cloud_template.h"
#include "bodies/vfx_templates.h"
#include "app/scene_names.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite_factory.h"
#include "assets/galaxy_art.h"
#include "assets/skin_preview.h"
#include "assets/promo_clips.h"
#include "assets/game_sounds.h"
#include "assets/register_body_models.h"
#include "assets/satellite_model.h"
#include "camera/camera_templates.h"
#include "core/game_data.h"
#include "game/dialog_templates.h"
#include "game/galaxy_system.h"
#include "game/statistics_view_template.h"
#include "progression/galaxy_map_layout.h"
#include "rewards/achievement_view_template.h"
#include "rewards/meteor_templates.h"
#include "rewards/daily_reward_templates.h"
#include "rewards/offer_templates.h"
#include "rewards/shop_canvas_template.h"
#include "scenes/galaxy_scene.h"
#include "scenes/game_scene.h"
#include "scenes/generated_system.h"
#include "scenes/logo_scene.h"
#include "scenes/opening_scene.h"
#include "scenes/planet_scene.h"
#include "scenes/trivia_scene.h"
#include "services/setting_view_template.h"

void RegisterGame(engine::World& world) {
    engine::SceneManager& scenes = world.scenes();
    // The first scene registered is the one the build starts with.
    scenes.Register(std::string(SceneNames::MyLogo), BuildLogoScene);
    // New scenes belong below MyLogo; one registered above it would become the scene the build
    // starts with.
    scenes.Register(std::string(SceneNames::MyTrivia), BuildTriviaScene);
    scenes.Register(std::string(SceneNames::MyGame), BuildGameScene);
    scenes.Register(std::string(SceneNames::MyGalaxy), BuildGalaxyScene);
    // The MyLoading name leads to the opening scene's builder, so the scene's name and its code
    // are found under different words.
    scenes.Register(std::string(SceneNames::MyLoading), BuildOpeningScene);
    scenes.Register(std::string(SceneNames::MyPlanet), BuildPlanetScene);

    // The body models ask for their piece tables through this callback, which looks them up in
    // GameData by galaxy and index at each call. It captures nothing, so it depends on no local of
    // this function, and it returns its own vector, which stays valid after `table` is gone.
    assets::RegisterBodyModels(world.resources(), [](int galaxy, int index) {
        const auto table = GameData::PiecesOf(galaxy, index);
        return std::vector<int>(table.begin(), table.end());
    });
    RegisterGalaxyTemplates(world.resources());
    assets::RegisterSatelliteModels(world.resources());
    RegisterVfxTemplates(world.resources());
    RegisterSunCloudTemplates(world.resources());
    engine::RegisterSpriteFactory(world.resources());
    RegisterCameraTemplates(world.resources());
    RegisterGeneratedSystemTemplates(world.resources());
    assets::RegisterGalaxyArt(world.resources());
    assets::RegisterSkinPreviews(world.resources());
    assets::RegisterPromoClips(world.resources());
    RegisterProgressionTemplates(world.resources());
    assets::RegisterGameSounds(world.resources());
    RegisterSettingViewTemplate(world.resources());
    RegisterAchievementTemplates(world.resources());
    RegisterMeteorTemplates(world.resources());
    RegisterDialogTemplates(world.resources());
    RegisterStatisticsViewTemplate(world.resources());
    RegisterOfferTemplates(world.resources());
    RegisterDailyRewardTemplates(world.resources());
    RegisterShopCanvasTemplate(world.resources());
}
