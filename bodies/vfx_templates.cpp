/*
 * Builds the effect templates in code and hands them to the helper. Each builder is registered
 * under a path, and BuildVfxHelper looks the templates up by those same paths, so
 * RegisterVfxTemplates has to run first. The burst and the layer effect share AddSparks and differ
 * in its numbers.
 */
#include "bodies/vfx_templates.h"

#include "bodies/color_tools.h"
#include "bodies/stroke_text.h"
#include "bodies/vfx_helper.h"
#include "engine/render/billboard.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

using engine::GameObject;
using engine::vec4;
using engine::World;

namespace {

// The tap's colour, shared by the burst and the amount.
vec4 TapYellow() { return ColorTools::HexToColor("FFF100").ToVec4(); }

// Sparks thrown out once, fading as they go; `size` and `speed` in world units.
void AddSparks(GameObject& object, int count, float size, float speed, float lifetime, vec4 color) {
    auto* sparks = object.AddComponent<engine::ParticleSystem>();
    sparks->loop = false;
    sparks->duration = 0.05f;
    // Spreads the whole count over the short duration: 14 sparks in 0.05 seconds is a rate of 280
    // a second, 120 sparks is 2400. With looping off and the maximum set to the count, this acts
    // as a single burst.
    sparks->emissionRate = static_cast<float>(count) / sparks->duration;
    sparks->maxParticles = count;
    sparks->startLifetime = lifetime;
    sparks->startSpeed = speed;
    sparks->startSize = size;
    sparks->endSizeScale = 0.2f;
    sparks->startColor = color;
    // Alpha ends at zero for the fade, while green drops to 0.6 of its start and blue to none, so
    // the sparks turn warmer as they die. The layer effect's 0.8, 0.9, 1.0 ends at 0.8, 0.54, 0.
    sparks->endColor = vec4(color.r, color.g * 0.6f, 0.0f, 0.0f);
    // Sparks move with their object; the tap burst hangs under the camera and so stays in place in
    // the view.
    sparks->localSpace = true;
}

GameObject& BuildTouchPop(World& world) {
    GameObject& root = world.CreateObject("TouchPop");
    auto* flash = root.AddComponent<engine::Billboard>();
    flash->size = 1.2f;
    flash->color = vec4(1.0f, 0.95f, 0.6f, 0.9f);
    // The last spark is gone after about 0.05 + 0.5 = 0.55 seconds, within the one second the
    // helper lets a burst live. A lifetime raised past that needs kPooledLifetime raised too.
    AddSparks(root, 14, 0.12f, 1.2f, 0.5f, TapYellow());
    return root;
}

GameObject& BuildMoneyText(World& world) {
    GameObject& root = world.CreateObject("MoneyText");
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->material = engine::Material::Make(engine::Shading::Unlit, TapYellow());
    // Both faces are drawn, so the flat text does not vanish when seen from behind.
    renderer->material->doubleSided = true;
    root.AddComponent<StrokeText>()->height = 0.16f;
    return root;
}

GameObject& BuildUpgradeFx(World& world) {
    GameObject& root = world.CreateObject("UpgradeFX");
    auto* flash = root.AddComponent<engine::Billboard>();
    flash->size = 22.0f;
    flash->color = vec4(0.7f, 0.85f, 1.0f, 0.8f);
    // Sparks last up to about 1.65 seconds, inside the helper's three seconds before it destroys
    // the effect.
    AddSparks(root, 120, 0.6f, 9.0f, 1.6f, vec4(0.8f, 0.9f, 1.0f, 1.0f));
    return root;
}

}  // namespace

void RegisterVfxTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(kTouchPopPath, BuildTouchPop);
    resources.RegisterTemplate(kMoneyTextPath, BuildMoneyText);
    resources.RegisterTemplate(kUpgradeFxPath, BuildUpgradeFx);
}

VfxHelper& BuildVfxHelper(engine::World& world) {
    auto* helper = world.CreateObject("VfxHelper").AddComponent<VfxHelper>();
    helper->touchPopGo = world.resources().FindTemplate(kTouchPopPath);
    helper->moneyTextGo = world.resources().FindTemplate(kMoneyTextPath);
    helper->upgradeFX = world.resources().FindTemplate(kUpgradeFxPath);
    return *helper;
}
