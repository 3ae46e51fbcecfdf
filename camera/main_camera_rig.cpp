/*
 * Assembles three scene objects in code, creating each one, adding its components and then wiring
 * them to each other with plain field assignments. Both camera builders pair a camera with an
 * UltimateOrbitCamera and add a script that refers to the two. The main camera stays active, while
 * the telescope's object is switched off once it is complete. The touch object has no direct link
 * to the cameras.
 */
#include "camera/main_camera_rig.h"

#include "camera/camera_templates.h"
#include "camera/camera_view_adapter.h"
#include "camera/global_touch_manager.h"
#include "camera/main_camera_script.h"
#include "camera/my_control_script.h"
#include "camera/no_touch_helper.h"
#include "camera/overlook_cam_script.h"
#include "camera/ultimate_orbit_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/galaxy_system.h"
#include "game/main_game_controller.h"
#include "bodies/vfx_helper.h"

using engine::GameObject;

GameObject& BuildMainCamera(engine::World& world) {
    GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto* camera = object.AddComponent<engine::Camera>();
    camera->fieldOfView = MainCameraFraming::fieldOfView;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 6000.0f;
    // Clears only the telescope layer's bit, so the main camera skips objects on that layer and
    // keeps the other layers in its mask.
    camera->cullingMask = ~engine::LayerMask::Bit(kTelescopeLayer);
    // The first view is the star's, before any flight.
    object.transform().SetRotation(engine::Euler(MainCameraScript::PLANETS_ORIGIN_ROTATION[0]));

    auto* orbit = object.AddComponent<UltimateOrbitCamera>();
    // The orbit control starts from these values, and MainCameraScript later reads distance to
    // decide how far from a body a flight should end.
    orbit->distance = MainCameraFraming::distance;
    orbit->minDistance = MainCameraFraming::minDistance;
    orbit->maxDistance = MainCameraFraming::maxDistance;
    orbit->xSpeed = MainCameraFraming::xSpeed;
    orbit->ySpeed = MainCameraFraming::ySpeed;
    orbit->zoomSpeed = MainCameraFraming::zoomSpeed;
    orbit->autoRotateSpeed = MainCameraFraming::autoRotateSpeed;

    auto* director = object.AddComponent<MainCameraScript>();
    // Assigned explicitly here; the script's Awake looks on its own object only for references
    // that are still unset.
    director->mainCamera = camera;
    director->orbitCamera = orbit;
    return object;
}

GameObject& BuildTelescopeCamera(engine::World& world, GameObject* indicatorParent) {
    GameObject& object = world.CreateObject("OverlookCamera");
    auto* camera = object.AddComponent<engine::Camera>();
    camera->fieldOfView = TelescopeFraming::fieldOfView;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 6000.0f;
    // On a wide screen the height limits the view: a narrower angle lets the system fill it.
    auto* adapter = object.AddComponent<CameraViewAdapter>();
    // The three views take the header's landscape angles for 16:9, 4:3 and 19.5:9 windows, in this
    // order; the camera's own 50 degrees is set separately above.
    adapter->iPhoneView = TelescopeFraming::wideFieldOfView;
    adapter->iPadView = TelescopeFraming::squarishFieldOfView;
    adapter->iPhoneXView = TelescopeFraming::widestFieldOfView;
    auto* orbit = object.AddComponent<UltimateOrbitCamera>();
    orbit->distance = TelescopeFraming::distance;
    orbit->minDistance = TelescopeFraming::minDistance;
    orbit->maxDistance = TelescopeFraming::maxDistance;
    // Starts the camera 55 degrees up, below the limit of 85 set on the next line, which stops it
    // short of looking straight down.
    orbit->initialAngleY = TelescopeFraming::pitch;
    orbit->yMaxLimit = 85.0f;
    orbit->zoomSpeed = TelescopeFraming::zoomSpeed;
    auto* labels = object.AddComponent<OverlookCamScript>();
    labels->camera = camera;
    labels->curOrbit = orbit;
    // The parent is handed on unchecked, so a null passed by the caller reaches the label script
    // as null.
    labels->indicatorParent = indicatorParent;
    labels->indicatorTemplate = std::string(OverlookIndicatorPath);
    // Comes last, after the components are attached and wired, so whoever opens the telescope only
    // has to activate the object.
    object.SetActive(false);
    return object;
}

GameObject& BuildTouchControl(engine::World& world, MainGameController* mainGameController, VfxHelper* vfxHelper) {
    GameObject& object = world.CreateObject("TouchControl");
    // The recogniser's events are static, so listeners on other objects can subscribe without a
    // reference to this one.
    object.AddComponent<GlobalTouchManager>();
    auto* control = object.AddComponent<MyControlScript>();
    control->mainGameController = mainGameController;
    control->mVfxHelper = vfxHelper;
    object.AddComponent<NoTouchHelper>();
    return object;
}
