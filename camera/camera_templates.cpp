/*
 * Builds the camera's HUD pieces and the glowing ring in code, and registers each builder under
 * the path it is loaded by. The UI builders share one pattern: a root with its own rectangle,
 * named children placed by anchor and offset, and NoTouches as the last step. Texts start empty,
 * to be filled in by whoever instantiates the template. The child names are part of the contract,
 * since they are how a user of the template finds its parts.
 */
#include "camera/camera_templates.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>

#include "app/look.h"
#include "app/ui_factory.h"
#include "camera/planet_icons.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

using engine::GameObject;
using engine::vec2;
using engine::vec3;

namespace {

// The bar's place at the top of the HUD, clear of the edge.
const vec2 kBarPlace{0.0f, -Look::SafeMargin};
const vec2 kBarSize{960.0f, 190.0f};
constexpr float kIconSize = 140.0f;
// The text column runs from 210 to 910 in a bar 960 wide, which leaves 50 free at the right.
// Changing the icon size or the bar width means checking these two again.
constexpr float kTextLeft = 210.0f;
constexpr float kTextWidth = 700.0f;
// At its full scale of 10 the ring clears every body, Saturn's rings included.
constexpr float kRingOuter = 1.5f;
// The band is a tenth of the outer radius wide, from 1.35 to 1.5.
constexpr float kRingInner = 0.9f * kRingOuter;
constexpr int kRingSegments = 96;
constexpr float kLabelWidth = 600.0f;
constexpr float kPointerSize = 84.0f;

// Walks the whole tree below the given object, so it must be called after the last child is added;
// a graphic added later would still catch taps.
void NoTouches(GameObject& bar) {
    // The bar only tells; taps go through it to the view.
    for (auto* graphic : bar.GetComponents<engine::Graphic>()) graphic->raycastTarget = false;
    for (engine::Transform* child : bar.transform().children()) NoTouches(child->gameObject());
}

// Offsets count from the bar's top left corner, so `top` is negative and grows downwards.
engine::Text& AddLine(GameObject& bar, const char* name, float top, float height, int fontSize, engine::vec4 color) {
    GameObject& line = UiFactory::CreateAnchored(bar, name, vec2(0.0f, 1.0f), vec2(kTextLeft, top), vec2(kTextWidth, height));
    engine::Text& text = UiFactory::AddText(line, "", fontSize, color);
    text.alignment = engine::TextAnchor::MiddleLeft;
    // A long text stays on one line and cannot wrap down into the line below.
    text.wrap = false;
    return text;
}

GameObject& BuildAchievementBar(engine::World& world) {
    GameObject& bar = world.CreateObject("AchievementBar");
    auto* rect = bar.AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit at the top centre, so the negative offset moves the bar's top edge
    // down from the top of its parent and its height extends below that.
    rect->anchorMin = rect->anchorMax = rect->pivot = vec2(0.5f, 1.0f);
    rect->anchoredPosition = kBarPlace;
    rect->sizeDelta = kBarSize;
    UiFactory::AddImage(bar, Look::Panel(), world.resources().Load<engine::Sprite>("UI/RoundedRect"));

    GameObject& icon = UiFactory::CreateAnchored(bar, "Icon", vec2(0.0f, 0.5f), vec2(Look::SafeMargin, 0.0f),
                                                 vec2(kIconSize));
    // An icon that is not square is fitted into the 140 square without being stretched.
    UiFactory::AddImage(icon, Look::White(), world.resources().Load<engine::Sprite>("UI/Circle")).preserveAspect = true;

    AddLine(bar, "AchieveText", -28.0f, 80.0f, Look::TextTitle, Look::LayerMessage()).bold = true;
    // The first line ends at -28 - 80 = -108, so this one starts 8 below it and ends at -164,
    // inside the bar's height of 190.
    AddLine(bar, "TimeText", -116.0f, 48.0f, Look::TextSmall, Look::Locked());
    NoTouches(bar);
    return bar;
}

// A flat ring about the object's origin in its xz plane, lit from both sides.
std::shared_ptr<engine::Mesh> MakeRingMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    // Runs one step past the segment count, giving 97 pairs of vertices. The last pair repeats the
    // first at a full turn, so the index loop needs no wrap-around.
    for (int i = 0; i <= kRingSegments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kRingSegments);
        const vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
        // Inner comes before outer in each pair; the indices below rely on inner vertices being
        // even and outer ones odd.
        for (float radius : {kRingInner, kRingOuter}) {
            mesh->positions.push_back(direction * radius);
            mesh->normals.push_back(vec3(0.0f, 1.0f, 0.0f));
            // Bright at the inner edge, fading out at the rim.
            mesh->colors.push_back(engine::vec4(1.0f, 1.0f, 1.0f, radius < kRingOuter ? 1.0f : 0.0f));
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kRingSegments); ++i) {
        const std::uint32_t inner = 2 * i;
        const std::uint32_t outer = inner + 1;
        const std::uint32_t nextInner = inner + 2;
        const std::uint32_t nextOuter = inner + 3;
        // Two triangles fill the quad between neighbouring pairs, wound so that both face up like
        // the normals. Segment 0 uses 0, 2, 1 and 1, 2, 3; segment 95 ends at vertex 193, the last
        // of the 194.
        mesh->indices.insert(mesh->indices.end(), {inner, nextInner, outer, outer, nextInner, nextOuter});
    }
    return mesh;
}

// A body's floating name: the root sits on the body, "Name" above it and a short "Arrow" between
// them pointing down at the body. Nothing in it takes touches, so taps reach the view.
GameObject& BuildOverlookIndicator(engine::World& world) {
    GameObject& label = world.CreateObject("OverlookIndicator");
    auto* rect = label.AddComponent<engine::RectTransform>();
    // Both anchors sit at the parent's lower left corner, so the label's position counts from
    // there.
    rect->anchorMin = rect->anchorMax = vec2(0.0f);
    rect->pivot = vec2(0.5f);
    // With no height the root is a point vertically, and the children's offsets count straight
    // from the body. The name is centred at 150 and 120 high, so it covers 90 to 210.
    rect->sizeDelta = vec2(kLabelWidth, 0.0f);
    GameObject& name = UiFactory::CreateAnchored(label, "Name", vec2(0.5f), vec2(0.0f, 150.0f), vec2(kLabelWidth, 120.0f));
    engine::Text& text = UiFactory::AddText(name, "", Look::TextTitle, Look::White());
    text.wrap = false;
    text.bold = true;
    GameObject& arrow = UiFactory::CreateAnchored(label, "Arrow", vec2(0.5f), vec2(0.0f), vec2(6.0f, 60.0f));
    auto* arrowRect = arrow.GetComponent<engine::RectTransform>();
    // The pivot moves to the bottom edge, so the arrow stands on the body and reaches up to 60,
    // leaving 30 below the name. A centred pivot would sink half of it below the point.
    arrowRect->pivot = vec2(0.5f, 0.0f);
    UiFactory::AddImage(arrow, engine::vec4(1.0f, 1.0f, 1.0f, 0.6f));
    NoTouches(label);
    return label;
}

// An off-screen pointer: a ring on the edge, a dot leaning towards the target, the name below.
GameObject& BuildTargetIndicator(engine::World& world) {
    GameObject& pointer = world.CreateObject("TargetIndicator");
    auto* rect = pointer.AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = vec2(0.0f);
    rect->pivot = vec2(0.5f);
    rect->sizeDelta = vec2(kPointerSize);
    GameObject& icon = UiFactory::CreateAnchored(pointer, "Icon", vec2(0.5f), vec2(0.0f), vec2(kPointerSize));
    UiFactory::AddImage(icon, Look::White(), world.resources().Load<engine::Sprite>("UI/Ring"));
    // The dot is 84 * 0.3 = 25.2 wide and starts in the middle, with 29.4 to move on each side
    // before it leaves the icon's square.
    GameObject& cursor = UiFactory::CreateAnchored(pointer, "Cursor", vec2(0.5f), vec2(0.0f), vec2(kPointerSize * 0.3f));
    UiFactory::AddImage(cursor, Look::White(), world.resources().Load<engine::Sprite>("UI/Circle"));
    // Centred 84 below the middle and 60 high, the name begins at -54, which is 12 under the
    // icon's lower edge at -42.
    GameObject& name = UiFactory::CreateAnchored(pointer, "Name", vec2(0.5f), vec2(0.0f, -kPointerSize), vec2(kLabelWidth, 60.0f));
    UiFactory::AddText(name, "", Look::TextSmall, Look::White()).wrap = false;
    NoTouches(pointer);
    return pointer;
}

GameObject& BuildRingNova(engine::World& world) {
    GameObject& ring = world.CreateObject("RingNova_Achieve");
    auto* renderer = ring.AddComponent<engine::MeshRenderer>();
    renderer->mesh = MakeRingMesh();
    // Additive shading only brightens what lies behind the ring, which suits a glow.
    renderer->material = engine::Material::Make(engine::Shading::Additive, engine::vec4(1.0f, 0.86f, 0.55f, 1.0f));
    renderer->material->doubleSided = true;
    return ring;
}

}  // namespace

void RegisterCameraTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Views/Main/AchievementBar", BuildAchievementBar);
    resources.RegisterTemplate("Prefabs/RingNova_Achieve", BuildRingNova);
    // The shared paths are string views, which do not convert to std::string by themselves, hence
    // the explicit copies.
    resources.RegisterTemplate(std::string(OverlookIndicatorPath), BuildOverlookIndicator);
    resources.RegisterTemplate(std::string(TargetIndicatorPath), BuildTargetIndicator);
    RegisterPlanetIcons(resources);
}
