#include "scenes/game_scene.h"

#include "bodies/vfx_helper.h"
#include "core/game_data_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "game/galaxy_system.h"
#include "game/main_game_controller.h"
#include "game/main_hud.h"

namespace {

void BuildMainCamera(engine::World& world) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 6000.0f;
    // A little above the star's plane, close enough that the star fills the portrait view.
    cameraObject.transform().SetPosition({0.0f, 14.0f, -46.0f});
    cameraObject.transform().LookAt({0.0f, 0.0f, 0.0f});
}

void BuildFillLight(engine::World& world) {
    // A faint light from the viewer's side keeps the night halves of the bodies readable.
    engine::GameObject& fill = world.CreateObject("Fill Light");
    auto* light = fill.AddComponent<engine::Light>();
    light->intensity = 0.25f;
    light->color = {0.6f, 0.7f, 1.0f};
    fill.transform().SetRotation(engine::Euler(25.0f, 10.0f, 0.0f));
}

}  // namespace

void BuildGameScene(engine::World& world) {
    BuildMainCamera(world);
    BuildFillLight(world);
    world.CreateObject("VfxHelper").AddComponent<VfxHelper>();
    engine::GameObject& container = world.CreateObject("MainContainer");
    BuildGalaxySystem(world, 1).transform().SetParent(&container.transform(), false);
    BuildGalaxyBackground(world, 1).transform().SetParent(&container.transform(), false);
    // Production first: it loads the record when it wakes and drives the assembly from its start.
    container.AddComponent<GameDataManager>();
    container.AddComponent<MainGameController>();
    BuildMainHud(world);
}
