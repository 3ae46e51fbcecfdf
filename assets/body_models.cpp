#include "assets/body_models.h"

#include <string>

#include <fmt/format.h>

#include "assets/layer_model.h"
#include "assets/seeded_random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace assets {
namespace {

using engine::GameObject;
using engine::World;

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
    for (int k = 1; k <= layer; ++k) AppendLayer(*mesh, LayerOf(plan, look, surface, k));
    auto material = BodyMaterial(look, false);
    std::string name = fmt::format("{}{}", LayerStem(plan.body), layer);
    return std::make_shared<engine::Prefab>([mesh, material, name](World& world) -> GameObject& {
        GameObject& root = world.CreateObject(name);
        auto* renderer = root.AddComponent<engine::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->material = material;
        return root;
    });
}

}  // namespace assets
