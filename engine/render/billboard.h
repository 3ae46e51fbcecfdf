#pragma once
// A quad that always faces the camera, drawn at its object's position (glows, halos).
// `size` is its width and height in world units, times the object's largest scale.
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/render_component.h"
#include "engine/scene/math.h"

namespace engine {

// Glow fades smoothly from the centre; Disc is a solid round spot with a soft rim.
enum class BillboardShape { Glow, Disc };

class Billboard : public RenderComponent {
public:
    Billboard() : RenderComponent(RenderKind::Billboard) {}

    float size = 1.0f;
    vec4 color{1.0f};
    BillboardShape shape = BillboardShape::Glow;
    std::shared_ptr<Material> material;  // none: additive

    float WorldSize() const;
};

class GameObject;

// A new child of `parent` named `name`, at `position` in the parent's space, holding a
// billboard of that size and colour.
Billboard& AddBillboard(GameObject& parent, std::string name, float size, vec4 color = vec4(1.0f), vec3 position = vec3(0.0f));

}  // namespace engine
