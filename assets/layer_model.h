#pragma once
// One layer of a body as data: where each of its pieces rests and its colour, with the tile
// mesh and the material every piece of the layer shares (so the layer draws as one batch).
// Built off the main thread; the models turn it into scene objects or one merged mesh.
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/body_look.h"
#include "assets/body_surface.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace assets {

struct LayerPiece {
    engine::vec3 position{0.0f};
    engine::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::vec3 scale{1.0f};
    engine::vec4 tint{1.0f};
};

struct LayerModel {
    std::shared_ptr<engine::Mesh> tile;
    std::shared_ptr<engine::Material> material;
    std::vector<LayerPiece> pieces;
    bool flat = false;  // a ring: seen from both sides
};

// The style of layer `layer` (1 ...); layers past the look's last share its style.
const LayerStyle& LayerStyleOf(const BodyLook& look, int layer);
// Layer `layer` (1 ...) of a body with `count` pieces; `seed` fixes every random choice.
LayerModel BuildLayerModel(const BodyLook& look, const BodySurface& surface, int layer, int count, std::uint32_t seed);
// The material of a body's models: stars glow on their own, planets take the light.
std::shared_ptr<engine::Material> BodyMaterial(const BodyLook& look, bool doubleSided);

}  // namespace assets
