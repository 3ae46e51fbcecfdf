/*
 * Builds a scene in code that puts meshes, lights, effects, sound, input and UI to work together.
 * RegisterDemoScene only registers a builder; loading "Demo" runs it, and each Build function then
 * adds its own objects to the world. After that the scene runs by its components: Spinner and
 * Orbiter move objects, while DemoHud reads the clock and the touches and writes to the texts and
 * images that the HUD builders handed to it. Rows of the list are made by BuildRow and filled by
 * FillRow, which find each other's parts by object name.
 */
#include "engine/platform/sdl/demo_scene.h"

#include <cmath>
#include <random>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite_factory.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

// Takes the colour as 0xRRGGBB, each byte divided by 255: 0x39D7FF gives about (0.22, 0.84, 1.0).
// Alpha is separate and is not multiplied in.
vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Turns its object about an axis (degrees per second).
class Spinner : public Component {
public:
    // Expected to be of unit length, as it is multiplied by the speed: an axis twice as long would
    // turn twice as fast.
    vec3 axis{0, 1, 0};
    float speed = 10.0f;

protected:
    // Scaling by the frame's time keeps the speed the same at any frame rate; at 12 degrees per
    // second a full turn takes 30 seconds.
    void Update() override { transform().Rotate(axis * speed * world().clock().deltaTime()); }
};

// Moves its object round an ellipse in the xz plane of its parent.
class Orbiter : public Component {
public:
    // BuildOrbit draws its line with these same radii, 8 and 6; change both together or the moon
    // leaves its line.
    vec2 radii{8.0f, 6.0f};
    float period = 12.0f;

protected:
    void Update() override {
        // The angle comes from the clock's total time and not from added steps, so no error builds
        // up. With a period of 12, second 3 is a quarter turn and the moon stands at (0, 0, 6).
        // The period must not be zero.
        const float angle = static_cast<float>(world().clock().time()) / period * glm::two_pi<float>();
        transform().SetLocalPosition({radii.x * std::cos(angle), 0.0f, radii.y * std::sin(angle)});
    }
};

// The HUD's moving parts: counts taps (on the button, or on the planet through a ray cast),
// runs the bars, quits on Escape.
class DemoHud : public Component {
public:
    // These three belong to objects of the same canvas and are set by BuildTopPanel and BuildBar.
    // Each is checked before use, so the HUD also runs without them.
    Text* balance = nullptr;
    Image* bar = nullptr;
    Image* timer = nullptr;
    int taps = 0;

    void Tap() {
        ++taps;
        Refresh();
    }
    void Refresh() {
        // The number is made up from the taps: two taps show 12545. The markup colours only the
        // number.
        if (balance) balance->text = "<color=#39D7FF>" + std::to_string(12345 + taps * 100) + "</color> atoms";
    }

protected:
    void Start() override { Refresh(); }
    void Update() override {
        const auto t = static_cast<float>(world().clock().time());
        // The sine is moved from -1..1 to 0..1, the range of a fill, and a full swing takes about
        // 7.9 seconds.
        if (bar) bar->SetFillAmount(0.5f + 0.5f * std::sin(t * 0.8f));
        // The fraction of t / 5 climbs from 0 towards 1 and drops back every 5 seconds: at 7
        // seconds it is 1.4 - 1 = 0.4.
        if (timer) timer->SetFillAmount(t / 5.0f - std::floor(t / 5.0f));
        if (world().input().GetKeyDown(Key::Escape)) world().RequestQuit();
        for (const Touch& touch : world().input().touches()) {
            // Only the start of a touch counts, so holding a finger down is one tap. Touches over
            // the UI are left out, or a press on the button could count again for the planet
            // behind it.
            if (touch.phase == TouchPhase::Began && !world().ui().IsPointerOverUI(touch.position)) TapAt(touch.position);
        }
    }

private:
    void TapAt(vec2 screen) {
        const Camera* camera = Camera::main(world());
        if (!camera) return;
        // The camera stands about 16 units from the planet's centre, well within the ray's reach
        // of 100.
        const auto hit = Physics::Raycast(world(), camera->ScreenPointToRay(screen), 100.0f);
        // The planet is known by its name alone, so this string must match the one in BuildPlanet.
        if (hit && hit->gameObject->name() == "Planet") Tap();
    }
};

std::shared_ptr<Material> Lit(vec4 color) { return Material::Make(Shading::Lit, color); }

// Makes the tap sound by calculation, so the demo needs no sound file: a tone of 880 Hz under a
// falling exponential.
std::shared_ptr<AudioClip> Blip() {
    constexpr int kRate = 44100;
    // The integer division gives 5512 samples, an eighth of a second.
    std::vector<float> samples(kRate / 8);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // By the last sample the exponential has fallen to about 0.024, so the tone ends near
        // silence rather than with a click.
        samples[i] = 0.4f * std::sin(glm::two_pi<float>() * 880.0f * t) * std::exp(-t * 30.0f);
    }
    return AudioClip::Create("blip", std::move(samples), 1, kRate);
}

void BuildCamera(World& world) {
    GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0.0f, 5.5f, -15.0f});
    object.transform().LookAt({0.0f, -1.0f, 0.0f});
    auto* camera = object.AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 200.0f;
    GameObject& sun = world.CreateObject("Key Light");
    // The light has no position set, only a direction through its rotation.
    sun.transform().SetEulerAngles({35.0f, -40.0f, 0.0f});
    auto* light = sun.AddComponent<Light>();
    light->color = Hex(0xFFF4E0);
    light->intensity = 1.1f;
}

void BuildPlanet(World& world) {
    GameObject& planet = world.CreateObject("Planet");
    planet.transform().SetLocalScale(vec3(2.2f));
    auto* renderer = planet.AddComponent<MeshRenderer>();
    renderer->mesh = MakeSphere(1.0f, 48, 24);
    renderer->material = Lit(Hex(0x3A6BD8));
    // The collider has the radius of the mesh and shares its object's scale of 2.2, so taps are
    // tested against the sphere that is seen. Change the mesh radius and this one together.
    planet.AddComponent<SphereCollider>()->radius = 1.0f;
    planet.AddComponent<Spinner>()->speed = 12.0f;
}

// Scatters the pieces over a flat ring between radius 3.2 and 7, outside the planet's 2.2. They
// are children of the belt, so one Spinner on the belt turns them all and no piece needs an update
// of its own.
void BuildPieces(World& world, int count) {
    GameObject& belt = world.CreateObject("Belt");
    belt.transform().SetEulerAngles({12.0f, 0.0f, 8.0f});
    belt.AddComponent<Spinner>()->speed = 6.0f;
    // Every piece shares this mesh and the material below, and differs only by its transform and
    // tint. That is what lets so many be drawn as instances; a material for each piece would break
    // it.
    auto tile = MakeTile(0.11f, 0.11f, 0.0f);
    auto material = Lit(vec4(1.0f));
    const vec4 palette[] = {Hex(0x39D7FF), Hex(0xFF4FB3), Hex(0xFFD25A), Hex(0x9AA8FF), Hex(0x5CFF8A)};
    // The fixed seed repeats the same ring on each run. Each piece takes four numbers in turn
    // (radius, angle, height, brightness), so one more draw in the loop changes all the pieces
    // after it.
    std::minstd_rand random(20240u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // Evenly over the ring's area: the radius goes with the square root.
        const float radius = std::sqrt(glm::mix(3.2f * 3.2f, 7.0f * 7.0f, unit(random)));
        // A draw of one half gives a radius of about 5.44, not the middle 5.1, because the outer
        // half of the band holds more area.
        const float angle = unit(random) * glm::two_pi<float>();
        GameObject& piece = world.CreateObject("Piece", &belt.transform());
        // Heights lie within 0.125 either side of the ring's plane, in the belt's own space, so
        // the belt's tilt carries them along.
        piece.transform().SetLocalPosition({radius * std::cos(angle), (unit(random) - 0.5f) * 0.25f, radius * std::sin(angle)});
        // The first direction stands upright on the ring's plane and the second points outwards
        // from its centre. They are at right angles at any angle, so the rotation is well defined
        // for every piece.
        piece.transform().SetLocalRotation(LookRotation({0.0f, 1.0f, 0.0f}, {std::cos(angle), 0.0f, std::sin(angle)}));
        auto* renderer = piece.AddComponent<MeshRenderer>();
        renderer->mesh = tile;
        renderer->material = material;
        renderer->tint = palette[i % 5] * glm::mix(0.7f, 1.0f, unit(random));
        // The brightness factor above scales all four components, alpha too; this makes the piece
        // opaque again.
        renderer->tint.a = 1.0f;
    }
}

void BuildOrbit(World& world) {
    GameObject& orbit = world.CreateObject("Orbit");
    orbit.transform().SetEulerAngles({-6.0f, 0.0f, 4.0f});
    auto* line = orbit.AddComponent<LineRenderer>();
    // The points are in the orbit's own space, so the line takes the orbit's tilt just as the moon
    // does.
    line->useWorldSpace = false;
    line->loop = true;
    line->startWidth = line->endWidth = 0.05f;
    line->startColor = Hex(0x39D7FF, 0.8f);
    line->endColor = Hex(0x39D7FF, 0.8f);
    // The last point is at 127/128 of the turn and loop closes the gap. Adding a point at the full
    // turn would repeat the first and leave a segment of no length.
    for (int i = 0; i < 128; ++i) {
        const float a = static_cast<float>(i) / 128.0f * glm::two_pi<float>();
        line->positions.push_back({8.0f * std::cos(a), 0.0f, 6.0f * std::sin(a)});
    }
    GameObject& moon = world.CreateObject("Moon", &orbit.transform());
    moon.transform().SetLocalScale(vec3(0.45f));
    auto* renderer = moon.AddComponent<MeshRenderer>();
    renderer->mesh = MakeSphere(1.0f, 24, 12);
    renderer->material = Lit(Hex(0xC8C8D0));
    // The Orbiter keeps its default radii, which are those of the line above, and as a child of
    // the orbit the moon moves in the same tilted plane.
    moon.AddComponent<Orbiter>();
}

void BuildStar(World& world) {
    GameObject& star = world.CreateObject("Star");
    star.transform().SetPosition({-7.0f, -1.5f, 22.0f});
    star.transform().SetLocalScale(vec3(0.8f));
    auto* renderer = star.AddComponent<MeshRenderer>();
    renderer->mesh = MakeSphere(1.0f, 24, 12);
    auto material = Material::Make(Shading::Emissive, Hex(0xFFC040));
    material->emission = vec3(0.4f, 0.3f, 0.1f);
    renderer->material = material;
    auto* glow = star.AddComponent<Billboard>();
    glow->size = 9.0f;
    glow->color = Hex(0xFFB030, 0.8f);
    auto* particles = star.AddComponent<ParticleSystem>();
    // At 60 a second, living 1.6 seconds, about 96 particles are alive once the stream is steady.
    particles->emissionRate = 60.0f;
    particles->startLifetime = 1.6f;
    particles->startSpeed = 1.2f;
    particles->startSize = 1.2f;
    particles->endSizeScale = 0.3f;
    particles->shapeRadius = 0.8f;
    particles->startColor = Hex(0xFFF0B0, 0.9f);
    // Alpha falls to zero by the end of a particle's life, so particles fade out instead of
    // vanishing at once.
    particles->endColor = Hex(0xFF6020, 0.0f);
    auto* point = star.AddComponent<Light>();
    point->type = LightType::Point;
    point->color = Hex(0xFFC060);
    point->intensity = 1.4f;
    // The planet is about 23 units from the star, so it is within range of this light.
    point->range = 30.0f;
}

// Adds the RectTransform itself, so call it once, on an object that has none yet.
RectTransform& Place(GameObject& object, vec2 anchor, vec2 position, vec2 size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchored(anchor, position, size);
    return *rect;
}

Image& MakeImage(World& world, const char* name, Transform& parent, vec2 anchor, vec2 position, vec2 size,
                 const char* sprite, vec4 color) {
    GameObject& object = world.CreateObject(name, &parent);
    Place(object, anchor, position, size);
    auto* image = object.AddComponent<Image>();
    // Without a path the image has no sprite, as for the list's viewport. Paths under "UI/" rely
    // on the sprite factory that RegisterDemoScene sets up first.
    image->sprite = sprite ? world.resources().Load<Sprite>(sprite) : nullptr;
    image->color = color;
    return *image;
}

Text& MakeText(World& world, const char* name, Transform& parent, vec2 anchor, vec2 position, vec2 size,
               std::string content, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject& object = world.CreateObject(name, &parent);
    Place(object, anchor, position, size);
    auto* text = object.AddComponent<Text>();
    text->text = std::move(content);
    text->fontSize = fontSize;
    text->alignment = alignment;
    return *text;
}

Button& MakeButton(World& world, const char* name, Transform& parent, vec2 position, vec4 color, const char* label) {
    // The two buttons have their centres at -200 and 200; with a width of 360 that leaves a gap of
    // 40 between them.
    Image& image = MakeImage(world, name, parent, {0.5f, 0.0f}, position, {360, 130}, "UI/Pill", color);
    // Scale about the middle when pressed or pulsing.
    image.gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    auto* button = image.gameObject().AddComponent<Button>();
    MakeImage(world, "Play", image.transform(), {0.0f, 0.5f}, {50, 0}, {56, 56}, "UI/Icons/Play", Hex(0x070B1A));
    Text& text = MakeText(world, "Label", image.transform(), {0.5f, 0.5f}, {20, 0}, {260, 110}, label, 48);
    text.gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    text.color = Hex(0x070B1A);
    text.bold = true;
    return *button;
}

void BuildTopPanel(World& world, Transform& canvas, DemoHud& hud) {
    // Positions are of the corner at the anchor (the pivot sits on the anchor).
    Image& panel = MakeImage(world, "Top", canvas, {0.5f, 1.0f}, {0, -60}, {984, 330}, "UI/RoundedRect", Hex(0x14204A, 0.85f));
    Transform& top = panel.transform();
    MakeImage(world, "AtomIcon", top, {0.0f, 1.0f}, {40, -36}, {120, 120}, "UI/Icons/Atom", Hex(0x39D7FF));
    // The text starts empty because DemoHud::Start fills it through Refresh, and the pointer is
    // kept so that each tap can rewrite it.
    hud.balance = &MakeText(world, "Balance", top, {0.0f, 1.0f}, {190, -30}, {760, 100}, "", 64, TextAnchor::MiddleLeft);
    hud.balance->bold = true;
    Text& rate = MakeText(world, "Production", top, {0.0f, 1.0f}, {190, -130}, {760, 50}, "+1 200 /s", 36,
                          TextAnchor::MiddleLeft);
    rate.color = Hex(0x5CFF8A);
    const char* icons[] = {"UI/Icons/Diamond", "UI/Icons/Lock", "UI/Icons/Hand", "UI/Icons/Star", "UI/Icons/Play", "UI/Ring"};
    const vec4 colors[] = {Hex(0xFF4FB3), Hex(0x6B7390), Hex(0xFFFFFF), Hex(0xFFF100), Hex(0x5CFF8A), Hex(0x39D7FF)};
    for (int i = 0; i < 6; ++i) {
        // Steps of 130 put the icons at 40 to 690. The last ends at 780, clear of the timer, whose
        // left edge is at 984 - 40 - 96 = 848. A seventh icon would run into it.
        MakeImage(world, "Icon", top, {0.0f, 0.0f}, {40.0f + static_cast<float>(i) * 130.0f, 40}, {90, 90}, icons[i], colors[i]);
    }
    Image& timer = MakeImage(world, "Timer", top, {1.0f, 0.0f}, {-40, 40}, {96, 96}, "UI/Circle", Hex(0xFFF100));
    // Radial filling makes the amount that DemoHud sets each frame sweep round the circle like a
    // clock.
    timer.fillMethod = FillMethod::Radial360;
    timer.fillOrigin = 2;
    hud.timer = &timer;
}

void BuildBar(World& world, Transform& canvas, DemoHud& hud) {
    Image& back = MakeImage(world, "BarBack", canvas, {0.5f, 0.0f}, {0, 880}, {900, 48}, "UI/Pill", Hex(0x14204A, 0.9f));
    // Centred in the 900 by 48 back, the fill leaves a margin of 8 at the ends and 7 above and
    // below.
    Image& fill = MakeImage(world, "BarFill", back.transform(), {0.5f, 0.5f}, {0, 0}, {884, 34}, "UI/Pill", Hex(0x39D7FF));
    fill.fillMethod = FillMethod::Horizontal;
    hud.bar = &fill;
    MakeText(world, "BarText", back.transform(), {0.5f, 0.5f}, {0, 0}, {860, 48}, "Layer 3  <color=#FFF100>62%</color>", 28);
    MakeText(world, "Hint", canvas, {0.5f, 0.0f}, {0, 940}, {900, 60},
             "Tap the planet: <color=#FF4FB3>20 000</color> pieces around it", 36);
}

void BuildButtons(World& world, Transform& canvas, DemoHud& hud) {
    Button& tap = MakeButton(world, "TapButton", canvas, {-200, 690}, Hex(0x5CFF8A), "TAP");
    auto* sound = tap.gameObject().AddComponent<AudioSource>();
    sound->clip = Blip();
    Ref<DemoHud> hudRef(&hud);
    // The HUD is on another object, so it is held through a Ref and checked at each tap. The sound
    // source is on the button's own object and is captured as a plain pointer.
    tap.AddListener([hudRef, sound] {
        if (hudRef) hudRef->Tap();
        sound->Play();
    });
    auto* animator = tap.gameObject().AddComponent<Animator>();
    animator->SetIdle(Animator::Pulse(1.04f, 1.2f));
    Button& locked = MakeButton(world, "LockedButton", canvas, {200, 690}, Hex(0xFF4FB3), "BOOST");
    // This button gets no listener and takes no presses; it shows how a disabled button looks.
    locked.interactable = false;
}

// Makes an empty row for the list to place and reuse. The names "Name", "Grade" and "Icon" are how
// FillRow finds the parts, so rename them in both places.
GameObject& BuildRow(World& world) {
    GameObject& row = world.CreateObject("Row");
    row.AddComponent<RectTransform>();
    GameObject& back = world.CreateObject("Back", &row.transform());
    back.AddComponent<RectTransform>()->Stretch(6.0f);
    auto* image = back.AddComponent<Image>();
    image->sprite = world.resources().Load<Sprite>("UI/RoundedRect/18");
    image->color = Hex(0x1E2C5E, 0.95f);
    MakeImage(world, "Icon", row.transform(), {0.0f, 0.5f}, {30, 0}, {80, 80}, "UI/Icons/Star", Hex(0xFFD25A));
    MakeText(world, "Name", row.transform(), {0.0f, 0.5f}, {140, 0}, {560, 80}, "", 36, TextAnchor::MiddleLeft);
    MakeText(world, "Grade", row.transform(), {1.0f, 0.5f}, {-40, 0}, {260, 80}, "", 36, TextAnchor::MiddleRight);
    return row;
}

// A row is used again for other items, so everything that differs between items must be set here,
// or a row would keep the look of its last one. The index counts from 0 and must not be negative:
// item 20 becomes "Planet 21" with level 140 % 100 + 1 = 41 and the third colour.
void FillRow(GameObject& row, int index) {
    if (GameObject* name = row.Find("Name")) name->GetComponent<Text>()->text = "Planet " + std::to_string(index + 1);
    if (GameObject* grade = row.Find("Grade")) {
        grade->GetComponent<Text>()->text = "Lv. <color=#5CFF8A>" + std::to_string((index * 7) % 100 + 1) + "</color>";
    }
    if (GameObject* icon = row.Find("Icon")) {
        const vec4 colors[] = {Hex(0xFFD25A), Hex(0x39D7FF), Hex(0xFF4FB3)};
        icon->GetComponent<Image>()->color = colors[index % 3];
    }
}

void BuildList(World& world, Transform& canvas) {
    Image& panel = MakeImage(world, "ListPanel", canvas, {0.5f, 0.0f}, {0, 60}, {984, 560}, "UI/RoundedRect", Hex(0x14204A, 0.85f));
    Image& viewport = MakeImage(world, "Viewport", panel.transform(), {0.5f, 0.5f}, {0, 0}, {944, 520}, nullptr, vec4(0.0f));
    viewport.gameObject().AddComponent<RectMask2D>();
    auto* scroll = viewport.gameObject().AddComponent<ScrollRect>();
    GameObject& content = world.CreateObject("Content", &viewport.transform());
    scroll->content = content.AddComponent<RectTransform>();
    auto* list = viewport.gameObject().AddComponent<RecyclingList>();
    // A row and its gap take 128 units, so the 520 of the viewport show about four rows at a time
    // out of 200.
    list->itemSize = 120.0f;
    list->spacing = 8.0f;
    list->createRow = BuildRow;
    list->fillRow = FillRow;
    // Comes last, once the content, the sizes and both callbacks are in place for the list to use.
    list->ResetItems(200);
}

void BuildHud(World& world) {
    GameObject& root = world.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    // The HUD component exists before the panels, because their builders store pointers to their
    // images and text in it.
    auto* hud = root.AddComponent<DemoHud>();
    Transform& canvas = root.transform();
    BuildTopPanel(world, canvas, *hud);
    BuildBar(world, canvas, *hud);
    BuildButtons(world, canvas, *hud);
    BuildList(world, canvas);
}

}  // namespace

void RegisterDemoScene(World& world) {
    RegisterSpriteFactory(world.resources());
    // The builder captures nothing and works on the world it is given, so the scene can be built
    // afresh at each load.
    world.scenes().Register("Demo", [](World& w) {
        BuildCamera(w);
        BuildPlanet(w);
        BuildPieces(w, kDemoPieceCount);
        BuildOrbit(w);
        BuildStar(w);
        BuildHud(w);
    });
}

}  // namespace engine
