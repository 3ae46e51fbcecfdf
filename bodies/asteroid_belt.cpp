/*
 * Keeps one shared mesh in step with a rock count: a count set before Awake is only stored and
 * used for the first build, while later ones resize that same mesh.
 */
#include "bodies/asteroid_belt.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace {

// Beyond this the belt stops growing: a cap on its mesh, whatever a caller asks.
constexpr int kMaxAsteroids = 20000;

}  // namespace

void AsteroidBelt::Awake() {
    mesh_ = std::make_shared<engine::Mesh>();
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh_;
    if (!renderer->material) renderer->material = engine::Material::Make(engine::Shading::Lit, engine::vec4(1.0f));
    assets::BuildAsteroidBelt(*mesh_, shape, count_);
}

void AsteroidBelt::SetAsteroidCount(int count) {
    count = std::clamp(count, 0, kMaxAsteroids);
    if (count == count_) return;
    // Passes the count the mesh still has, so count_ may change only after this.
    if (mesh_) assets::ResizeAsteroidBelt(*mesh_, shape, count_, count);
    count_ = count;
}
