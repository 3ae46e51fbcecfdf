#pragma once
// Signed distances to 2D shapes (negative inside), for icons drawn by code. Units are those
// of the point; combine with min (union) and max(a, -b) (cut b out of a).
#include "engine/scene/math.h"

namespace engine::sdf {

float Circle(vec2 p, vec2 center, float radius);
// A box of half extents `half` with corners rounded by `radius`.
float Box(vec2 p, vec2 center, vec2 half, float radius);
// A segment from a to b thickened to `radius` (a capsule).
float Capsule(vec2 p, vec2 a, vec2 b, float radius);
float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2);
// A rhombus about the origin with half diagonals `half`.
float Rhombus(vec2 p, vec2 half);
// The outline of an ellipse (half axes `axes`, turned by `degrees`) drawn `thickness` wide.
float EllipseRing(vec2 p, vec2 axes, float degrees, float thickness);
// The same, turned by the angle whose cosine and sine are `turn` (for rings drawn many times).
float EllipseRing(vec2 p, vec2 axes, vec2 turn, float thickness);
// A five-pointed star about the origin: tip radius and how deep the notches go (0..1).
float Star5(vec2 p, float radius, float inner);

}  // namespace engine::sdf
