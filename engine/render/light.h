#pragma once
// A light for lit materials: directional lights shine along their object's forward (+z),
// point lights from their position, fading to nothing at `range`.
#include "engine/render/render_component.h"
#include "engine/scene/math.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public RenderComponent {
public:
    Light() : RenderComponent(RenderKind::Light) {}

    LightType type = LightType::Directional;
    vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace engine
