#include "scenes/galaxy_scene.h"

#include "app/ui_factory.h"
#include "app/view_stack_root.h"
#include "camera/camera_templates.h"
#include "camera/galaxy_overlook_cam_script.h"
#include "camera/ultimate_orbit_camera.h"
#include "core/game_data.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/desktop_keys.h"
#include "game/galaxy_system.h"
#include "progression/galaxy_completion.h"
#include "progression/galaxy_model.h"
#include "progression/galaxy_system_control.h"
#include "progression/galaxy_view.h"
#include "progression/warp_tunnel_effect.h"
#include "scenes/warp_rig.h"
#include "services/ads_manager.h"
#include "services/data_log_script.h"

using engine::GameObject;
using engine::vec3;
using engine::vec4;

namespace {

// The camera starts twice as far out as where it comes to rest, on the same line of sight.
constexpr vec3 kCameraStart = GalaxySystemControl::StartPosition * 2.0f;

GameObject& BuildGalaxyModel(engine::World& world, std::string name, int galaxyIndex, engine::Transform* parent = nullptr) {
    GameObject& galaxy = world.CreateObject(std::move(name), parent);
    auto* model = galaxy.AddComponent<GalaxyModel>();
    model->stars = galaxy.AddComponent<engine::MeshRenderer>();
    model->stars->material = engine::Material::Make(engine::Shading::Additive, vec4(1.0f));
    model->stars->material->doubleSided = true;
    model->core = &engine::AddBillboard(galaxy, "Core", 1.8f);
    model->halo = &engine::AddBillboard(galaxy, "Halo", 5.5f);
    model->Show(galaxyIndex);
    return galaxy;
}

GameObject& BuildCurrentGalaxy(engine::World& world) {
    const int current = GameData::GetCurrentGalaxyIndex();
    return BuildGalaxyModel(world, "Galaxy", GalaxyCompletion::IsPlayable(current) ? current : 1);
}

// The six galaxies as small discs on a ring around the one on show, each named by its term so
// the overview can label it; a different tilt each, so they read as discs from any side.
GameObject& BuildGalaxySystems(engine::World& world) {
    constexpr float kRingRadius = 4.6f;
    constexpr float kScale = 0.22f;
    GameObject& systems = world.CreateObject("Systems");
    for (int g = 1; g <= GalaxyCompletion::GalaxyCount; ++g) {
        const float angle = glm::radians(60.0f * static_cast<float>(g - 1) + 15.0f);
        GameObject& galaxy = BuildGalaxyModel(world, GalaxyView::SystemNameTerm(g), g, &systems.transform());
        galaxy.transform().SetLocalPosition(vec3(std::cos(angle) * kRingRadius, 0.5f * std::sin(3.0f * angle), std::sin(angle) * kRingRadius));
        galaxy.transform().SetLocalRotation(engine::Euler(25.0f * static_cast<float>(g % 3), 40.0f * static_cast<float>(g), 0.0f));
        galaxy.transform().SetLocalScale(vec3(kScale));
    }
    return systems;
}

// Under the map's own canvas (which the view stack clears), the labels of the overview.
GameObject& BuildIndicatorView(engine::World& world) {
    GameObject& canvas = UiFactory::CreateCanvas(world, "IndicatorCanvas");
    canvas.GetComponent<engine::Canvas>()->sortingOrder = -1;
    return UiFactory::CreateStretched(canvas, "IndicatorView");
}

// The wormhole in front of the camera while the game loads: rings of glows down a spinning
// tunnel that fades in, and the warp that plays as it opens.
GameObject& BuildWormhole(GameObject& camera, GameObject& galaxy) {
    engine::World& world = camera.world();
    GameObject& wormhole = world.CreateObject("ChongDong", &camera.transform());
    // The tunnel spins about its own x axis, which looks down the view.
    GameObject& tunnel = world.CreateObject("Tunnel", &wormhole.transform());
    const engine::quat alongView = engine::Euler(0.0f, -90.0f, 0.0f);
    tunnel.transform().SetLocalRotation(alongView);
    const engine::quat toTunnel = glm::inverse(alongView);
    constexpr int kRings = 5;
    constexpr int kGlowsPerRing = 10;
    for (int ring = 0; ring < kRings; ++ring) {
        for (int i = 0; i < kGlowsPerRing; ++i) {
            const float angle = glm::radians(36.0f * static_cast<float>(i) + 18.0f * static_cast<float>(ring));
            const float depth = 2.0f + 1.6f * static_cast<float>(ring);
            engine::Billboard& glow =
                engine::AddBillboard(tunnel, "Glow", 0.9f, vec4(1.0f), toTunnel * vec3(std::cos(angle) * 1.3f, std::sin(angle) * 1.3f, depth));
            glow.color = vec4(0.55f, 0.45f, 1.0f, 0.5f - 0.08f * static_cast<float>(ring));
        }
    }
    engine::Billboard& haze = engine::AddBillboard(tunnel, "Distortion", 5.0f, vec4(1.0f), toTunnel * vec3(0.0f, 0.0f, 6.0f));
    haze.color = vec4(0.45f, 0.4f, 1.0f, 0.25f);
    auto* effect = tunnel.AddComponent<WarpTunnelEffect>();
    effect->distortion = &haze.gameObject();
    effect->rotationSpeed = 40.0f;
    BuildWarpDrive(wormhole, galaxy);
    BuildWarpJump(wormhole);
    wormhole.SetActive(false);
    return wormhole;
}

GameObject& BuildCamera(engine::World& world, engine::Transform& galaxy) {
    GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto* camera = object.AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 6000.0f;
    camera->rect = GalaxySystemControl::MapViewport;
    object.transform().SetPosition(kCameraStart);
    object.transform().SetRotation(engine::LookRotation(-kCameraStart));
    // The orbit keeps the rotation the camera already has: it turns from there.
    auto* orbit = object.AddComponent<UltimateOrbitCamera>();
    orbit->target = &galaxy;
    orbit->distance = glm::length(GalaxySystemControl::StartPosition);
    orbit->minDistance = 6.0f;
    orbit->maxDistance = 16.0f;
    orbit->yMinLimit = -8.0f;
    orbit->yMaxLimit = 60.0f;
    orbit->autoRotateOn = true;
    orbit->SetEnabled(false);
    return object;
}

void AddGalaxyOverview(GameObject& camera, GameObject& systems, GameObject& indicatorView) {
    auto* overview = camera.AddComponent<GalaxyOverlookCamScript>();
    overview->camera = camera.GetComponent<engine::Camera>();
    overview->curOrbit = camera.GetComponent<UltimateOrbitCamera>();
    overview->indicatorTemplate = std::string(OverlookIndicatorPath);
    overview->planetsParent = &systems.transform();
    overview->indicatorParent = &indicatorView;
}

}  // namespace

void BuildGalaxyScene(engine::World& world) {
    GameObject& galaxy = BuildCurrentGalaxy(world);
    GameObject& systems = BuildGalaxySystems(world);
    BuildGalaxyBackground(world, 1);
    GameObject& camera = BuildCamera(world, galaxy.transform());
    GameObject& wormhole = BuildWormhole(camera, galaxy);
    GameObject& indicatorView = BuildIndicatorView(world);
    AddGalaxyOverview(camera, systems, indicatorView);

    // The analytics session, when the game starts here rather than at the logo.
    world.CreateObject("DataLogScript").AddComponent<DataLogScript>();
    // The black hole's video, when the map is the first scene with one.
    world.CreateObject("AdsManager").AddComponent<AdsManager>();
    GameObject& container = world.CreateObject("MainContainer");
    auto* control = container.AddComponent<GalaxySystemControl>();
    control->cameraTrn = &camera.transform();
    control->galaxyTrn = &galaxy.transform();
    control->ultimateOrbitCamera = camera.GetComponent<UltimateOrbitCamera>();
    control->chongDong = &wormhole;
    control->warpTunnel = wormhole.transform().Find("Tunnel")->gameObject().GetComponent<WarpTunnelEffect>();
    control->galaxyModel = galaxy.GetComponent<GalaxyModel>();
    control->indicatorView = &indicatorView;
    control->systemObj = &systems;

    // The view stack clears the canvas and opens the galaxy map as its root view.
    GameObject& canvas = UiFactory::CreateCanvas(world);
    canvas.AddComponent<UIRoot>();
    canvas.AddComponent<DesktopKeys>();
}
