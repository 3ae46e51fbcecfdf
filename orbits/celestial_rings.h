#pragma once
// A flat ring in the object's xz plane, from `innerRadius` to `outerRadius`, put into the
// object's mesh renderer.
#include <cstdint>
#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Mesh;
}

namespace CelestialMechanics {

class CelestialRings : public engine::Component {
public:
    float innerRadius = 1.0f;
    float outerRadius = 1.5f;
    int32_t segments = 10;

    // Replaces the renderer's mesh with a fresh ring. A bad segment count keeps the old mesh
    // and logs why.
    void Generate();
    // Throws ArgumentOutOfRangeError for segments <= 0. Segment i holds vertices 4i to 4i + 3:
    // outer at its start and end, then inner at its start and end.
    static std::shared_ptr<engine::Mesh> GenerateRingMesh(float ri, float ro, int32_t segments);

    // For settings edited by hand: negative radii become 0, then the ring is built again.
    void OnValidate();
    void RestoreDefaults();
};

}  // namespace CelestialMechanics
