#pragma once
// An asteroid belt about its object: a seeded ring of small rocks drawn as one mesh on the
// object's renderer. The count can change every frame (the star-forming cloud thins it as it
// shrinks); the mesh is cut or grown only when it does, and the rocks that stay never move.
#include <memory>

#include "assets/asteroid_belt_mesh.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
}

class AsteroidBelt : public engine::Component {
public:
    assets::BeltShape shape;

    void SetAsteroidCount(int count);
    int asteroidCount() const { return count_; }

protected:
    void Awake() override;

private:
    int count_ = 0;
    std::shared_ptr<engine::Mesh> mesh_;
};
