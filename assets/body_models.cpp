#include "assets/body_models.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "assets/layer_model.h"
#include "assets/seeded_random.h"
#include "engine/render/billboard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/world.h"

namespace assets {
namespace {

using engine::GameObject;
using engine::World;

constexpr float kHaloReach = 1.5f;  // the halo's radius, in the star's radii

struct SeparatedModel {
    std::string name;
    ContainerLayout layout;
    LayerModel layer;
};

// Both models of a body draw each layer from the same seed, so the whole model shows the
// pieces exactly where they came to rest.
LayerModel LayerOf(const BodyModelPlan& plan, const BodyLook& look, const BodySurface& surface, int layer) {
    const int count = plan.pieces[static_cast<size_t>(layer - 1)];
    return BuildLayerModel(look, surface, layer, count, PathSeed(SeparatedModelPath(plan.body, layer)));
}

bool HasLayer(const BodyModelPlan& plan, int layer) { return layer >= 1 && layer <= plan.layerCount(); }

engine::Transform& Container(World& world, GameObject& root, const SeparatedModel& model) {
    switch (model.layout) {
        case ContainerLayout::Root:
            return root.transform();
        case ContainerLayout::SecondChild:
            world.CreateObject("Anchor", &root.transform());  // holds the container's place as child 1
            break;
        case ContainerLayout::NamedChild:
            break;
    }
    return world.CreateObject(model.name, &root.transform()).transform();
}

GameObject& BuildSeparated(World& world, const SeparatedModel& model) {
    GameObject& root = world.CreateObject(model.name);
    engine::Transform& container = Container(world, root, model);
    for (size_t i = 0; i < model.layer.pieces.size(); ++i) {
        const LayerPiece& piece = model.layer.pieces[i];
        GameObject& object = world.CreateObject(fmt::format("Piece_{}", i), &container);
        object.SetActive(false);
        object.transform().SetLocalPosition(piece.position);
        object.transform().SetLocalRotation(piece.rotation);
        object.transform().SetLocalScale(piece.scale);
        auto* renderer = object.AddComponent<engine::MeshRenderer>();
        renderer->mesh = model.layer.tile;
        renderer->material = model.layer.material;
        renderer->tint = piece.tint;
    }
    return root;
}

// Appends every piece of a layer, baked into place, with its tint as the vertex colour.
// Ring tiles go in twice, the second time facing down, so the ring shows from below too.
void AppendLayer(engine::Mesh& mesh, const LayerModel& layer) {
    const engine::Mesh& tile = *layer.tile;
    for (const bool below : {false, true}) {
        if (below && !layer.flat) break;
        for (const LayerPiece& piece : layer.pieces) {
            const auto base = static_cast<std::uint32_t>(mesh.positions.size());
            for (size_t v = 0; v < tile.positions.size(); ++v) {
                const engine::vec3 normal = glm::normalize(piece.rotation * (tile.normals[v] / piece.scale));
                mesh.positions.push_back(piece.position + piece.rotation * (tile.positions[v] * piece.scale));
                mesh.normals.push_back(below ? -normal : normal);
                mesh.colors.push_back(piece.tint);
            }
            for (size_t i = 0; i + 2 < tile.indices.size(); i += 3) {
                const std::uint32_t a = tile.indices[i], b = tile.indices[i + 1], c = tile.indices[i + 2];
                if (below) mesh.indices.insert(mesh.indices.end(), {base + a, base + c, base + b});
                else mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
            }
        }
    }
}

// A whole shell as one smooth surface in the layer's colours: a few thousand triangles that
// shade smoothly, where the tiles it replaces took four each and left jagged edges.
constexpr int kShellSegments = 48;
constexpr int kShellRings = 24;

void AppendShell(engine::Mesh& mesh, const BodyLook& look, const BodySurface& surface, const LayerStyle& style) {
    const auto sphere = engine::MakeSphere(1.0f, kShellSegments, kShellRings);
    const float f = std::max(look.flattening, 0.1f);
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const engine::vec3& unit : sphere->positions) {
        // Placed and turned as the layer's tiles are (see LayoutShell).
        mesh.positions.push_back(engine::vec3(unit.x, unit.y * f, unit.z) * style.radius);
        mesh.normals.push_back(glm::normalize(engine::vec3(unit.x, unit.y / f, unit.z)));
        mesh.colors.push_back(engine::vec4(glm::clamp(surface.ColorAt(style, unit, 0.0f), 0.0f, 1.0f), 1.0f));
    }
    for (const std::uint32_t index : sphere->indices) mesh.indices.push_back(base + index);
}

// The outermost of layers 1..k that covers its whole shell (0: none). It is drawn as a smooth
// shell, which hides every shell inside it.
int CoveringLayer(const BodyLook& look, int layer) {
    int covering = 0;
    for (int k = 1; k <= layer; ++k) {
        const LayerStyle& style = LayerStyleOf(look, k);
        if (style.shape != LayerShape::Shell || style.coverage < 1.0f) continue;
        if (covering == 0 || style.radius >= LayerStyleOf(look, covering).radius) covering = k;
    }
    return covering;
}

bool HiddenUnder(const BodyLook& look, int covering, int k) {
    const LayerStyle& style = LayerStyleOf(look, k);
    return covering != 0 && k != covering && style.shape == LayerShape::Shell &&
           style.radius <= LayerStyleOf(look, covering).radius;
}

// A star's whole model keeps a soft halo in its own average colour, as it glowed while it
// was building (none for planets).
struct Halo {
    float size = 0.0f;
    engine::vec4 color{0.0f};
};

Halo HaloOf(const engine::Mesh& mesh, const BodyLook& look) {
    if (look.shading != engine::Shading::Emissive || mesh.colors.empty()) return {};
    engine::vec3 average(0.0f);
    for (const engine::vec4& color : mesh.colors) average += engine::vec3(color);
    average /= static_cast<float>(mesh.colors.size());
    return {2.0f * kHaloReach * look.radius, engine::vec4(average, 0.55f)};
}

}  // namespace

std::shared_ptr<engine::Prefab> MakeSeparatedModel(const BodyModelPlan& plan, int layer) {
    if (!HasLayer(plan, layer)) return nullptr;
    const BodyLook look = LookOf(plan.body, plan.layerCount());
    const BodySurface surface(look.seed);
    auto model = std::make_shared<const SeparatedModel>(
        SeparatedModel{ContainerName(plan.body, layer), ContainerLayoutOf(plan.body), LayerOf(plan, look, surface, layer)});
    return std::make_shared<engine::Prefab>([model](World& world) -> GameObject& { return BuildSeparated(world, *model); });
}

std::shared_ptr<engine::Prefab> MakeWholeModel(const BodyModelPlan& plan, int layer) {
    if (!HasLayer(plan, layer)) return nullptr;
    const BodyLook look = LookOf(plan.body, plan.layerCount());
    const BodySurface surface(look.seed);
    auto mesh = std::make_shared<engine::Mesh>();
    const int covering = CoveringLayer(look, layer);
    for (int k = 1; k <= layer; ++k) {
        if (k == covering) {
            AppendShell(*mesh, look, surface, LayerStyleOf(look, k));
        } else if (!HiddenUnder(look, covering, k)) {
            AppendLayer(*mesh, LayerOf(plan, look, surface, k));
        }
    }
    auto material = BodyMaterial(look, false);
    std::string name = fmt::format("{}{}", LayerStem(plan.body), layer);
    const Halo halo = HaloOf(*mesh, look);
    return std::make_shared<engine::Prefab>([mesh, material, name, halo](World& world) -> GameObject& {
        GameObject& root = world.CreateObject(name);
        auto* renderer = root.AddComponent<engine::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->material = material;
        if (halo.size > 0.0f) {
            auto* glow = root.AddComponent<engine::Billboard>();
            glow->size = halo.size;
            glow->color = halo.color;
        }
        return root;
    });
}

}  // namespace assets
