/*
 * Converts between Euler degrees, quaternions and matrices under one rotation order, so that
 * ToEuler can undo Euler. LookRotation builds its rotation from three perpendicular axes instead.
 */
#include "engine/scene/math.h"

#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, so it is
    // brought back to 0 here.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace

quat AngleAxis(float degrees, vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

quat Euler(vec3 degrees) {
    // The rightmost factor acts first, which gives z, then x, then y.
    return AngleAxis(degrees.y, vec3(0, 1, 0)) * AngleAxis(degrees.x, vec3(1, 0, 0)) *
           AngleAxis(degrees.z, vec3(0, 0, 1));
}

mat4 Trs(vec3 position, const quat& rotation, vec3 scale) {
    return glm::translate(mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(mat4(1.0f), scale);
}

vec3 ToEuler(const quat& q) {
    // Decompose R = Ry * Rx * Rz: the matrix element m[2][1] (row 1, column 2) is -sin(x).
    const mat4 m = glm::mat4_cast(glm::normalize(q));
    const float sinX = -m[2][1];
    float x, y, z;
    // Near a pitch of 90 degrees the cosine of x goes to zero and both atan2 calls below would
    // work on noise. The limit is reached at about 89.74 degrees.
    if (std::abs(sinX) < 0.99999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the z turn into y.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

quat LookRotation(vec3 forward, vec3 up) {
    if (glm::length(forward) < 1e-6f) return kIdentity;
    const vec3 f = glm::normalize(forward);
    vec3 r = glm::cross(up, f);
    // The cross product vanishes when `up` is parallel to `forward`, as when looking straight up.
    // World z then stands in for up, and if that is parallel too, the x axis serves as right.
    if (glm::length(r) < 1e-6f) r = glm::cross(vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = vec3(1, 0, 0);
    r = glm::normalize(r);
    const vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: local x, y, z in world space
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace engine
