#include "scenes/galaxy_scene.h"

#include "app/ui_factory.h"
#include "app/view_stack_root.h"
#include "camera/ultimate_orbit_camera.h"
#include "core/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/animator.h"
#include "game/desktop_keys.h"
#include "game/galaxy_system.h"
#include "progression/galaxy_completion.h"
#include "progression/galaxy_model.h"
#include "progression/galaxy_system_control.h"
#include "progression/my_warp_drive.h"
#include "progression/warp_tunnel_effect.h"
#include "services/ads_manager.h"
#include "services/data_log_script.h"

using engine::GameObject;
using engine::vec3;
using engine::vec4;

namespace {

// The camera starts twice as far out as where it comes to rest, on the same line of sight.
constexpr vec3 kCameraStart = GalaxySystemControl::StartPosition * 2.0f;

engine::Billboard& Glow(GameObject& parent, const char* name, float size, vec3 position = vec3(0.0f)) {
    GameObject& object = parent.world().CreateObject(name, &parent.transform());
    object.transform().SetLocalPosition(position);
    auto* glow = object.AddComponent<engine::Billboard>();
    glow->size = size;
    return *glow;
}

GameObject& BuildGalaxyModel(engine::World& world) {
    GameObject& galaxy = world.CreateObject("Galaxy");
    auto* model = galaxy.AddComponent<GalaxyModel>();
    model->stars = galaxy.AddComponent<engine::MeshRenderer>();
    model->stars->material = engine::Material::Make(engine::Shading::Additive, vec4(1.0f));
    model->stars->material->doubleSided = true;
    model->core = &Glow(galaxy, "Core", 1.8f);
    model->halo = &Glow(galaxy, "Halo", 5.5f);
    const int current = GameData::GetCurrentGalaxyIndex();
    model->Show(GalaxyCompletion::IsPlayable(current) ? current : 1);
    return galaxy;
}

// The warp of the flight: star streaks from a point ahead, a white flash and a burst, all in
// the camera's space, and the view's shake.
void BuildWarpDrive(GameObject& tunnel, GameObject& galaxy) {
    engine::World& world = tunnel.world();
    GameObject& drive = world.CreateObject("WarpDrive", &tunnel.transform());
    drive.transform().SetLocalPosition(vec3(0.0f, 0.0f, 18.0f));
    auto* stars = drive.AddComponent<engine::ParticleSystem>();
    stars->playOnAwake = false;
    stars->localSpace = true;
    stars->shapeRadius = 1.5f;
    stars->maxParticles = 3000;
    stars->startSize = 0.05f;
    stars->endSizeScale = 1.0f;
    stars->endColor = vec4(0.6f, 0.7f, 1.0f, 0.0f);
    auto* warp = drive.AddComponent<MyWarpDrive>();
    warp->starParticles = stars;
    warp->warpDriveStartAudio = drive.AddComponent<engine::AudioSource>();
    warp->galaxyGo = &galaxy;
    warp->cameraShake = &tunnel;

    GameObject& burst = world.CreateObject("WarpFX", &drive.transform());
    auto* sparks = burst.AddComponent<engine::ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->loop = false;
    sparks->duration = 0.1f;
    sparks->emissionRate = 3000.0f;
    sparks->maxParticles = 300;
    sparks->startLifetime = 1.2f;
    sparks->startSpeed = 14.0f;
    sparks->startSize = 0.3f;
    sparks->localSpace = true;
    sparks->startColor = vec4(0.8f, 0.85f, 1.0f, 1.0f);
    warp->warpFX = sparks;
    GameObject& flare = world.CreateObject("LensFlare", &drive.transform());
    auto* glows = flare.AddComponent<engine::ParticleSystem>();
    glows->playOnAwake = false;
    glows->loop = false;
    glows->duration = 0.05f;
    glows->emissionRate = 100.0f;
    glows->maxParticles = 5;
    glows->startLifetime = 2.0f;
    glows->startSpeed = 0.5f;
    glows->startSize = 9.0f;
    glows->localSpace = true;
    glows->startColor = vec4(0.7f, 0.8f, 1.0f, 0.8f);
    warp->lensFlare = glows;

    // Just before the lens: drawn over the whole view, beneath the interface.
    engine::Billboard& flash = Glow(tunnel, "WarpFlash", 8.0f, vec3(0.0f, 0.0f, 1.0f));
    flash.shape = engine::BillboardShape::Disc;
    flash.gameObject().SetActive(false);
    warp->FlashTexture = &flash;

    auto* shake = tunnel.AddComponent<engine::Animator>();
    shake->AddTrigger(MyWarpDrive::ShakeTrigger, [](engine::Animator& animator) {
        animator.Bind(engine::TweenLocalMove(animator.transform(), vec3(0.06f, -0.04f, 0.0f), 0.04f))
            .SetRelative()
            .SetLoops(30, engine::LoopType::Yoyo)
            .OnComplete([&animator] { animator.ClipFinished(); });
    });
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
                Glow(tunnel, "Glow", 0.9f, toTunnel * vec3(std::cos(angle) * 1.3f, std::sin(angle) * 1.3f, depth));
            glow.color = vec4(0.55f, 0.45f, 1.0f, 0.5f - 0.08f * static_cast<float>(ring));
        }
    }
    engine::Billboard& haze = Glow(tunnel, "Distortion", 5.0f, toTunnel * vec3(0.0f, 0.0f, 6.0f));
    haze.color = vec4(0.45f, 0.4f, 1.0f, 0.25f);
    auto* effect = tunnel.AddComponent<WarpTunnelEffect>();
    effect->distortion = &haze.gameObject();
    effect->rotationSpeed = 40.0f;
    BuildWarpDrive(wormhole, galaxy);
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

}  // namespace

void BuildGalaxyScene(engine::World& world) {
    GameObject& galaxy = BuildGalaxyModel(world);
    BuildGalaxyBackground(world, 1);
    GameObject& camera = BuildCamera(world, galaxy.transform());
    GameObject& wormhole = BuildWormhole(camera, galaxy);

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

    // The view stack clears the canvas and opens the galaxy map as its root view.
    GameObject& canvas = UiFactory::CreateCanvas(world);
    canvas.AddComponent<UIRoot>();
    canvas.AddComponent<DesktopKeys>();
}
