#pragma once
// Ready-made meshes built by code.
#include <memory>

#include "engine/render/mesh.h"

namespace engine {

// A UV sphere about the origin; `segments` around, `rings` from pole to pole.
std::shared_ptr<Mesh> MakeSphere(float radius, int segments, int rings);
// A tile facing +z, raised a little at its centre so its four facets catch the light (four
// triangles), or with no bevel a flat quad (two triangles, four vertices): cheap enough to
// draw in tens of thousands.
std::shared_ptr<Mesh> MakeTile(float width, float height, float bevel = 0.15f);
// A cube of edge `size` about the origin, one flat normal per face (24 vertices).
std::shared_ptr<Mesh> MakeCube(float size = 1.0f);

}  // namespace engine
