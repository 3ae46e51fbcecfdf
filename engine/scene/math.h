#pragma once
// Space convention: y up, x right, cameras look along their local +z (left-handed).
// Euler angles are degrees applied z first, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;
using glm::mat4;

inline const quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

quat Euler(vec3 degrees);
inline quat Euler(float x, float y, float z) { return Euler(vec3(x, y, z)); }
// Inverse of Euler, angles in [0, 360).
vec3 ToEuler(const quat& rotation);

// Translation, then rotation, then scale: the matrix of a placement under its parent.
mat4 Trs(vec3 position, const quat& rotation, vec3 scale);
quat AngleAxis(float degrees, vec3 axis);
// Rotation that looks along `forward` with `up` as close to up as it can.
quat LookRotation(vec3 forward, vec3 up = vec3(0, 1, 0));

}  // namespace engine
