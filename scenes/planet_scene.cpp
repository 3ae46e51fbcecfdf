#include "scenes/planet_scene.h"

#include "app/ui_factory.h"
#include "bodies/rotate_simple.h"
#include "bodies/vfx_helper.h"
#include "bodies/vfx_templates.h"
#include "camera/global_touch_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/desktop_keys.h"
#include "progression/sp_canvas_controller.h"
#include "progression/sp_control_script.h"
#include "progression/sp_data_manager.h"
#include "progression/sp_game_controller.h"
#include "progression/sp_hud.h"
#include "progression/sp_part_list.h"
#include "progression/sp_planet_model.h"
#include "rewards/daily_rewards_keeper.h"
#include "services/ads_manager.h"
#include "services/audio_helpers.h"
#include "services/idle_ads_manager.h"

namespace {

// The planet sits a little above the centre, between the time machine and the way on above the
// part rows, clear of both once every layer is built.
constexpr float kCameraDistance = 38.0f;
constexpr float kPlanetHeight = -2.0f;
constexpr float kPlanetSpin = 6.0f;

SPCameraScript& BuildCamera(engine::World& world) {
    engine::GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto* camera = object.AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 2000.0f;
    object.transform().SetPosition(engine::vec3(0.0f, kPlanetHeight, -kCameraDistance));
    // Looks along +z and not at the planet itself; aiming at it would bring it back to the centre
    // and cancel the offset.
    object.transform().SetRotation(engine::LookRotation(engine::vec3(0.0f, 0.0f, 1.0f)));
    return *object.AddComponent<SPCameraScript>();
}

void BuildLights(engine::World& world) {
    engine::GameObject& sun = world.CreateObject("Directional Light");
    sun.AddComponent<engine::Light>()->intensity = 1.1f;
    sun.transform().SetRotation(engine::Euler(20.0f, 35.0f, 0.0f));
    // A yaw of −150 against the sun's 35 is 185 degrees apart, nearly opposite, so this weak
    // bluish light reaches the side that the sun leaves dark.
    engine::GameObject& fill = world.CreateObject("Fill Light");
    auto* light = fill.AddComponent<engine::Light>();
    light->intensity = 0.25f;
    light->color = {0.6f, 0.7f, 1.0f};
    fill.transform().SetRotation(engine::Euler(-20.0f, -150.0f, 0.0f));
}

}  // namespace

void BuildPlanetScene(engine::World& world) {
    // Started directly, so it makes the kept sound helpers when the logo did not.
    CreateAudioHelpers(world);
    SPCameraScript& cameraScript = BuildCamera(world);
    BuildLights(world);
    VfxHelper& vfxHelper = BuildVfxHelper(world);
    // The offers' videos and the bonus bar's countdown, before the HUD that finds them.
    world.CreateObject("AdsManager").AddComponent<AdsManager>();
    world.CreateObject("IdleAdsManager").AddComponent<IdleAdsManager>();

    engine::GameObject& container = world.CreateObject("MainContainer");
    auto* production = container.AddComponent<SPDataManager>();
    auto* controller = container.AddComponent<SPGameController>();
    // The check-in's and the wheel's clocks the HUD asks when it starts.
    container.AddComponent<DailyRewardsKeeper>();
    production->mainGameController = Port<GalaxyAssembly>(controller);
    controller->gameDataManager = production;
    controller->mainCameraScript = &cameraScript;
    engine::GameObject& planet = world.CreateObject("Planet", &container.transform());
    controller->planetModel = planet.AddComponent<SPPlanetModel>();
    auto* spin = planet.AddComponent<RotateSimple>();
    spin->speed = kPlanetSpin;

    engine::GameObject& touch = world.CreateObject("TouchControl");
    touch.AddComponent<GlobalTouchManager>();
    auto* control = touch.AddComponent<SPControlScript>();
    control->mainGameController = controller;
    control->mVfxHelper = &vfxHelper;

    engine::GameObject& canvas = BuildSinglePlanetHud(world);
    canvas.GetComponent<engine::Canvas>()->maxAspect = engine::Canvas::kReference.x / engine::Canvas::kReference.y;
    auto* hud = canvas.GetComponent<SPCanvasController>();
    hud->mainGameController = Port<GalaxyAssembly>(controller);
    hud->myControlScript = control;
    hud->mVfxHelper = &vfxHelper;
    controller->mainCanvasController = hud;
    // The same desktop keys as the galaxy game's.
    canvas.AddComponent<DesktopKeys>();
    if (engine::Transform* list = canvas.transform().Find("BottomContainer/Face/PartList")) {
        controller->shopListView = list->gameObject().GetComponent<SPPartList>();
    }
}
