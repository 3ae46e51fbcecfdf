#pragma once
// How a surface is shaded. Lit surfaces take light from the scene's lights; emissive ones glow
// on their own; additive ones add their colour to what is behind (glows, flames, particles).
#include <memory>

#include "engine/resources/resources.h"
#include "engine/scene/math.h"

namespace engine {

enum class Shading { Lit, Unlit, Emissive, Additive };

class Material : public Asset {
public:
    Shading shading = Shading::Lit;
    vec4 color{1.0f};
    vec3 emission{0.0f};
    bool transparent = false;  // alpha-blended, drawn after opaque surfaces
    bool doubleSided = false;

    static std::shared_ptr<Material> Make(Shading shading, vec4 color) {
        auto material = std::make_shared<Material>();
        material->shading = shading;
        material->color = color;
        material->transparent = shading == Shading::Additive || color.a < 1.0f;
        return material;
    }
};

}  // namespace engine
