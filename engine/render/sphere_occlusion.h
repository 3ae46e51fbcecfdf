#pragma once
// Whether an opaque sphere hides a round thing (a sprite, seen as the ball round it) from an
// eye: its whole ball must lie inside the sphere's silhouette and behind the sphere's centre
// as the eye sees them, so that every ray to it passes through the sphere first.
#include "engine/scene/math.h"

namespace engine {

bool HiddenBehindSphere(vec3 eye, vec3 centre, float radius, vec3 point, float reach);

}  // namespace engine
