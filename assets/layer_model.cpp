#include "assets/layer_model.h"

#include <algorithm>

#include "assets/tile_layout.h"
#include "engine/render/primitives.h"

namespace assets {
namespace {

constexpr float kBevel = 0.08f;  // raised tile centres catch the light as facets

TileLayout LayoutOf(const BodyLook& look, const BodySurface& surface, const LayerStyle& style, int count, SeededRandom& random) {
    if (style.shape == LayerShape::Ring) return LayoutRing(count, style.radius, style.outerRadius, random);
    ShellParams params;
    params.count = count;
    params.radius = style.radius;
    params.coverage = style.coverage;
    params.flattening = look.flattening;
    params.jitter = look.jitter;
    // Clouds are drawn out along the winds.
    if (style.pattern == Pattern::Clouds) params.stretch = engine::vec2(1.7f, 0.75f);
    return LayoutShell(params, [&](engine::vec3 unit) { return surface.CoverageWeight(style, unit); }, random);
}

}  // namespace

std::shared_ptr<engine::Material> BodyMaterial(const BodyLook& look, bool doubleSided) {
    auto material = engine::Material::Make(look.shading, engine::vec4(1.0f));
    material->doubleSided = doubleSided;
    // Stars: the colour itself glows; a little extra emission keeps the darkest spots alight.
    if (look.shading == engine::Shading::Emissive) material->emission = engine::vec3(0.25f);
    return material;
}

const LayerStyle& LayerStyleOf(const BodyLook& look, int layer) {
    return look.layers[static_cast<size_t>(std::clamp(layer, 1, static_cast<int>(look.layers.size())) - 1)];
}

LayerModel BuildLayerModel(const BodyLook& look, const BodySurface& surface, int layer, int count, std::uint32_t seed) {
    const LayerStyle& style = LayerStyleOf(look, layer);
    SeededRandom random(seed);
    const TileLayout layout = LayoutOf(look, surface, style, std::max(count, 0), random);

    LayerModel model;
    model.flat = style.shape == LayerShape::Ring;
    model.tile = engine::MakeTile(layout.tileSize, layout.tileSize, model.flat ? 0.0f : kBevel);
    model.material = BodyMaterial(look, model.flat);
    model.pieces.reserve(layout.tiles.size());
    for (const TilePlacement& tile : layout.tiles) {
        // Each piece a shade lighter or darker than its neighbours, so the mosaic shows.
        const engine::vec3 color = surface.ColorAt(style, tile.unit, tile.radial) * random.Range(0.93f, 1.07f);
        model.pieces.push_back({tile.position, tile.rotation, tile.scale, engine::vec4(glm::clamp(color, 0.0f, 1.0f), 1.0f)});
    }
    return model;
}

}  // namespace assets
