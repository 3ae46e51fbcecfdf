#pragma once
// Draws a mesh with a material at its object's transform. Renderers of the same mesh and
// material are drawn together as instances, each with its own transform and tint.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_component.h"

namespace engine {

class MeshRenderer : public RenderComponent {
public:
    MeshRenderer() : RenderComponent(RenderKind::Mesh) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    vec4 tint{1.0f};  // per-instance colour, multiplied with the material's
    bool visible = true;
};

}  // namespace engine
