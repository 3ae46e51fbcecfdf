/*
 * Sets up a camera on the +z axis facing the origin, a sky, effect helpers, a burst and a canvas,
 * and wires them into one controller that a callback creates. The builder plays nothing itself:
 * the orbit script, the years, the atom group, the tap line and the hand all start switched off.
 * The camera, helpers and burst come before the controller's fields are filled because those
 * fields point to them. The canvas comes last because its builder writes the text and picture
 * fields directly.
 */
#include "scenes/opening_scene.h"

#include "app/look.h"
#include "app/ui_factory.h"
#include "assets/starfield.h"
#include "bodies/sun_cloud_template.h"
#include "bodies/vfx_helper.h"
#include "bodies/vfx_templates.h"
#include "camera/global_touch_manager.h"
#include "camera/tap_screen.h"
#include "camera/ultimate_orbit_camera.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/hud_widgets.h"
#include "progression/cam_bigbang_move.h"
#include "services/data_log_script.h"

using engine::GameObject;
using engine::vec3;
using engine::vec4;

namespace {

// The cloud fills a portrait view from here; the flight at the end goes on out along the same line.
constexpr float kViewDistance = 2600.0f;

// Returns the object with its orbit script switched off. The start is (0, 0, 2600), and looking
// along its negative turns the view down −z to the origin.
GameObject& BuildCamera(engine::World& world) {
    GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto* camera = object.AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 40000.0f;
    const vec3 start(0.0f, 0.0f, kViewDistance);
    object.transform().SetPosition(start);
    object.transform().SetRotation(engine::LookRotation(-start));
    // Off until the opening points it at the cloud's star; it keeps the rotation it has.
    auto* orbit = object.AddComponent<UltimateOrbitCamera>();
    // The same distance at which the camera already stands, and between the limits 1800 and 3400,
    // so switching the script on does not call for a jump in distance.
    orbit->distance = kViewDistance;
    orbit->minDistance = 1800.0f;
    orbit->maxDistance = 3400.0f;
    orbit->zoomSpeed = 400.0f;
    orbit->yMinLimit = -30.0f;
    orbit->yMaxLimit = 30.0f;
    orbit->autoRotateOn = true;
    orbit->autoRotateSpeed = 0.05f;
    orbit->SetEnabled(false);
    tap_screen::HangBefore(world, object.transform());
    return object;
}

void BuildSky(engine::World& world) {
    GameObject& sky = world.CreateObject("Background");
    auto* stars = sky.AddComponent<engine::MeshRenderer>();
    stars->mesh = assets::MakeStarfield(1, 2500, 16000.0f);
    stars->material = engine::Material::Make(engine::Shading::Unlit, vec4(1.0f));
    stars->material->doubleSided = true;
    GameObject& fill = world.CreateObject("Fill Light");
    auto* light = fill.AddComponent<engine::Light>();
    light->intensity = 0.35f;
    light->color = {0.6f, 0.7f, 1.0f};
    fill.transform().SetRotation(engine::Euler(25.0f, 200.0f, 0.0f));
}

// The burst at 100: a white flash and a shell of sparks thrown out of the star.
GameObject& BuildSystemBoom(engine::World& world) {
    GameObject& boom = world.CreateObject("SystemBoom");
    auto* flash = boom.AddComponent<engine::Billboard>();
    flash->size = 2600.0f;
    flash->color = vec4(1.0f, 0.95f, 0.85f, 0.9f);
    auto* sparks = boom.AddComponent<engine::ParticleSystem>();
    sparks->loop = false;
    sparks->duration = 0.1f;
    sparks->maxParticles = 600;
    // 6000 a second for 0.1 s gives 600 sparks, exactly the cap, so the shell leaves as one burst.
    // Raising the rate or the duration alone would only run into maxParticles.
    sparks->emissionRate = 6000.0f;
    sparks->startLifetime = 2.5f;
    // In its 2.5 s of life a spark at this speed covers 4000 units, more than the camera's
    // distance of 2600, so some can fly past the view.
    sparks->startSpeed = 1600.0f;
    sparks->startSize = 60.0f;
    sparks->endSizeScale = 0.3f;
    sparks->startColor = vec4(1.0f, 0.85f, 0.5f, 1.0f);
    sparks->endColor = vec4(0.6f, 0.4f, 1.0f, 0.0f);
    return boom;
}

// Reference pixels; the texts need no plate over the dark sky, and a long line wraps.
engine::Text& Line(GameObject& canvas, const char* name, int size, vec4 color, engine::vec2 anchor, engine::vec2 position) {
    // The width keeps one margin free on each side of the 1080 reference: a margin of 40, for
    // example, would leave 1000.
    engine::Text& line =
        HudWidgets::Label(canvas, name, "", size, color, anchor, position, {1080.0f - 2.0f * Look::SafeMargin, 240.0f});
    line.wrap = true;
    return line;
}

// Fills in the controller's interface fields while it builds, so the controller has to exist
// first.
void BuildCanvas(engine::World& world, CamBigbangMove& opening) {
    GameObject& canvas = UiFactory::CreateCanvas(world);
    // Caps width over height at the reference's own ratio, so that a wider screen does not spread
    // the portrait layout.
    canvas.GetComponent<engine::Canvas>()->maxAspect = engine::Canvas::kReference.x / engine::Canvas::kReference.y;
    opening.titleText = &Line(canvas, "TitleText", Look::TextLarge, Look::White(), {0.5f, 0.7f}, {0.0f, 0.0f});
    opening.titleText->bold = true;
    // Shares the title's anchor and offset, so the two would print over each other if both were
    // visible. The years start both transparent and inactive, so showing them takes an alpha
    // change as well as an activation.
    engine::Text& years = Line(canvas, "YearsText", Look::TextTitle, vec4(1.0f, 1.0f, 1.0f, 0.0f), {0.5f, 0.7f}, {0.0f, 0.0f});
    years.gameObject().SetActive(false);
    opening.yearsText = &years;

    GameObject& group = HudWidgets::Child(canvas, "AtomGroup", {0.5f, 1.0f}, {0.0f, -260.0f}, {600.0f, 120.0f});
    GameObject& icon = HudWidgets::Child(group, "AtomImg", {0.0f, 0.5f}, {60.0f, 0.0f}, {100.0f, 100.0f});
    opening.atomImg = &HudWidgets::Picture(icon, "UI/Icons/Atom", Look::Atom());
    opening.atomNumText = &HudWidgets::Label(group, "AtomNumText", "", Look::TextLarge, Look::White(), {0.0f, 0.5f},
                                             {180.0f, 0.0f}, {420.0f, 120.0f}, engine::TextAnchor::MiddleLeft, true);
    // Hides the icon and the number together. The controller is handed those two but not this
    // group, and they stay hidden for as long as the group is off.
    group.SetActive(false);

    engine::Text& tap = Line(canvas, "TapText", Look::TextTitle, Look::White(), {0.5f, 0.0f}, {0.0f, 420.0f});
    tap.gameObject().SetActive(false);
    opening.tapText = &tap;
    GameObject& hand = HudWidgets::Child(canvas, "TapHand", {0.5f, 0.0f}, {60.0f, 620.0f}, {150.0f, 150.0f});
    HudWidgets::Picture(hand, "UI/Icons/Hand", Look::White());
    hand.SetActive(false);
    opening.tapHandImg = &hand;
    // Nothing on this canvas stops a tap: every touch belongs to the cloud.
    for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(opening.atomImg.get()),
                                     static_cast<engine::Graphic*>(hand.GetComponent<engine::Image>())}) {
        graphic->raycastTarget = false;
    }
}

}  // namespace

void BuildOpeningScene(engine::World& world) {
    BuildOpeningSceneWith(world, [](GameObject& container) { return container.AddComponent<CamBigbangMove>(); });
}

// The callback must not return null, since the controller's fields are written straight away. It
// runs after the camera, sky, helpers and burst are made but before the canvas exists, so a
// controller cannot count on the texts while it is being added.
void BuildOpeningSceneWith(engine::World& world, const std::function<CamBigbangMove*(GameObject&)>& addOpening) {
    GameObject& camera = BuildCamera(world);
    BuildSky(world);
    auto* vfxHelper = world.CreateObject("VfxHelper").AddComponent<VfxHelper>();
    // Found by path, as superStart is further down, so these templates have to be registered
    // before the scene is built.
    vfxHelper->touchPopGo = world.resources().FindTemplate(kTouchPopPath);
    vfxHelper->moneyTextGo = world.resources().FindTemplate(kMoneyTextPath);
    world.CreateObject("GlobalTouchManager").AddComponent<GlobalTouchManager>();
    // The analytics session, when the game starts here rather than at the logo.
    world.CreateObject("DataLogScript").AddComponent<DataLogScript>();

    GameObject& boom = BuildSystemBoom(world);
    GameObject& container = world.CreateObject("MainContainer");
    CamBigbangMove* opening = addOpening(container);
    opening->cameraTrans = &camera.transform();
    opening->mainCamera = camera.GetComponent<engine::Camera>();
    opening->ultimateOrbitCamera = camera.GetComponent<UltimateOrbitCamera>();
    opening->mVfxHelper = vfxHelper;
    opening->superStart = world.resources().FindTemplate(kSuperStartPath);
    opening->systemBoom = &boom;
    BuildCanvas(world, *opening);
}
