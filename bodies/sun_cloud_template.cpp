/*
 * Builds the opening's glowing cloud and its small flying star out of code, and registers both
 * builders as templates. The cloud's parts come from separate functions that hang their objects
 * under the root they are given. BuildSunCloud calls them in turn and stores the results in the
 * root's CreateSun, which is how that component reaches the gas, the star and the belt.
 */
#include "bodies/sun_cloud_template.h"

#include <cmath>
#include <random>

#include "bodies/asteroid_belt.h"
#include "bodies/create_sun.h"
#include "bodies/rotate_simple.h"
#include "engine/render/billboard.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

using engine::GameObject;
using engine::vec3;
using engine::vec4;
using engine::World;

namespace {

constexpr int kPuffs = 48;
constexpr float kCloudRadius = 1100.0f;
constexpr float kBeltTilt = 72.0f;  // degrees: the ring seen as a wide ellipse

// Puffs of gas in a flattened ball, violet at the rim and warm towards the middle; the same
// cloud every time.
GameObject& BuildStartCloud(GameObject& root) {
    GameObject& cloud = root.world().CreateObject("StartCloud", &root.transform());
    std::minstd_rand random(2024u);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(420.0f, 900.0f);
    // Each puff draws its numbers from the one seeded sequence, so raising kPuffs leaves the first
    // 48 as they are, while an extra draw in the loop would shift the puffs after it.
    for (int i = 0; i < kPuffs; ++i) {
        vec3 at(unit(random), unit(random) * 0.45f, unit(random));
        // Points outside the unit ball are pulled onto its surface, which keeps `rim` within 0 to
        // 1 for the colour mix. For example (0.9, 0.3, 0.8) has length 1.24 and ends at rim 1:
        // fully violet, 1100 units out.
        if (glm::length(at) > 1.0f) at = glm::normalize(at);
        const float rim = glm::length(at);
        const vec4 color = glm::mix(vec4(1.0f, 0.62f, 0.35f, 0.45f), vec4(0.45f, 0.35f, 1.0f, 0.3f), rim);
        engine::AddBillboard(cloud, "Puff", size(random), color, at * kCloudRadius);
    }
    return cloud;
}

GameObject& BuildSun(GameObject& root) {
    GameObject& sun = root.world().CreateObject("Sun", &root.transform());
    engine::AddBillboard(sun, "Core", 260.0f, vec4(1.0f, 0.97f, 0.85f, 1.0f));
    engine::AddBillboard(sun, "Halo", 950.0f, vec4(1.0f, 0.7f, 0.3f, 0.55f));
    auto* light = sun.AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->range = 6000.0f;
    light->intensity = 1.4f;
    light->color = vec3(1.0f, 0.92f, 0.8f);
    return sun;
}

GameObject& BuildBelt(GameObject& root) {
    // The tilt has an object of its own, so the belt can turn about its own axis and stay in the
    // tilted plane.
    GameObject& tilt = root.world().CreateObject("BeltTilt", &root.transform());
    tilt.transform().SetLocalRotation(engine::Euler(kBeltTilt, 0.0f, 0.0f));
    GameObject& belt = root.world().CreateObject("AsteroidBelt", &tilt.transform());
    auto* rocks = belt.AddComponent<AsteroidBelt>();
    rocks->shape.seed = 8u;
    rocks->shape.innerRadius = 800.0f;
    rocks->shape.outerRadius = 1100.0f;
    rocks->shape.thickness = 120.0f;
    rocks->shape.minRock = 4.0f;
    rocks->shape.maxRock = 12.0f;
    belt.AddComponent<Rotate>()->speed = 4.0f;
    return belt;
}

GameObject& BuildSunCloud(World& world) {
    GameObject& root = world.CreateObject("SunCloud");
    auto* cloud = root.AddComponent<CreateSun>();
    cloud->startCloud = &BuildStartCloud(root);
    cloud->sun = &BuildSun(root);
    cloud->sgtBeltSimple = BuildBelt(root).GetComponent<AsteroidBelt>();
    return root;
}

GameObject& BuildSuperStart(World& world) {
    GameObject& root = world.CreateObject("SuperStart");
    auto* glow = root.AddComponent<engine::Billboard>();
    glow->size = 90.0f;
    glow->color = vec4(0.8f, 0.9f, 1.0f, 0.95f);
    return root;
}

}  // namespace

void RegisterSunCloudTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(kSunCloudPath, BuildSunCloud);
    resources.RegisterTemplate(kSuperStartPath, BuildSuperStart);
}
