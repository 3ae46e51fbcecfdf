#pragma once
// The galaxy model of the map scene: its disc of stars and the glow of its core, showing one
// galaxy at a time (the current one, then the one the player enters).
#include "engine/core/ref.h"
#include "engine/render/billboard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

class GalaxyModel : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> stars;
    engine::Ref<engine::Billboard> core;
    engine::Ref<engine::Billboard> halo;
    int galaxy = 0;

    void Show(int galaxyIndex);
};
