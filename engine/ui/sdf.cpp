/*
 * Computes signed distances from a point to flat shapes: negative inside, zero on the outline,
 * positive outside. The functions keep no state, and several fold the point by symmetry so that
 * one edge stands for all. EllipseRing in degrees forwards to the overload taking a cosine and
 * sine, which spares a caller with many points the repeated trigonometry.
 */
#include "engine/ui/sdf.h"

#include <algorithm>
#include <cmath>

namespace engine::sdf {
namespace {

float Sign(float v) { return v < 0.0f ? -1.0f : (v > 0.0f ? 1.0f : 0.0f); }
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

float Circle(vec2 p, vec2 center, float radius) { return glm::length(p - center) - radius; }

float Box(vec2 p, vec2 center, vec2 half, float radius) {
    // Measures from the box shrunk by the radius, which is subtracted again at the end to round
    // the corners. For half (50, 20) and radius 10, the centre gives q = (-40, -10) and a distance
    // of -10 - 10 = -20.
    const vec2 q = glm::abs(p - center) - half + radius;
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(vec2 p, vec2 a, vec2 b, float radius) {
    const vec2 pa = p - a;
    const vec2 ba = b - a;
    // The share of the way from a to b, clamped so that points beyond an end measure to that end.
    // The ends must differ, as their squared distance divides.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    const vec2 edges[3] = {p1 - p0, p2 - p1, p0 - p2};
    const vec2 corners[3] = {p0, p1, p2};
    // The winding sign lets the corners come in either order.
    const float orientation = Sign(Cross(edges[0], edges[2]));
    float nearest2 = 1e30f;
    float inside = 1e30f;
    for (int i = 0; i < 3; ++i) {
        const vec2 v = p - corners[i];
        const vec2 e = edges[i];
        const vec2 toEdge = v - e * std::clamp(glm::dot(v, e) / glm::dot(e, e), 0.0f, 1.0f);
        nearest2 = std::min(nearest2, glm::dot(toEdge, toEdge));
        // Positive only while the point is on the inner side of all three edges, so the smallest
        // value decides the sign.
        inside = std::min(inside, orientation * (v.x * e.y - v.y * e.x));
    }
    return -std::sqrt(nearest2) * Sign(inside);
}

float Rhombus(vec2 p, vec2 half) {
    p = glm::abs(p);
    const vec2 toward = half - 2.0f * p;
    const float h = std::clamp((toward.x * half.x - toward.y * half.y) / glm::dot(half, half), -1.0f, 1.0f);
    // h picks the nearest point on the edge: -1 is the corner (half.x, 0), 1 is (0, half.y).
    const float d = glm::length(p - 0.5f * half * vec2(1.0f - h, 1.0f + h));
    return d * Sign(p.x * half.y + p.y * half.x - half.x * half.y);
}

float EllipseRing(vec2 p, vec2 axes, float degrees, float thickness) {
    const float a = glm::radians(degrees);
    return EllipseRing(p, axes, vec2(std::cos(a), std::sin(a)), thickness);
}

float EllipseRing(vec2 p, vec2 axes, vec2 turn, float thickness) {
    // Turns the point back by the angle, so the ellipse can be treated as upright.
    const vec2 q(turn.x * p.x + turn.y * p.y, -turn.y * p.x + turn.x * p.y);
    // Close to the true distance near the outline, which is all a thin ring needs.
    const vec2 scaled = q / axes;
    const float k = glm::length(scaled);
    const float gradient = glm::length(scaled / axes);
    // At the centre the gradient vanishes, and the shorter axis gives the depth. For a circle of
    // 100 the estimate is exact: at 110, 1.1 * 0.1 / 0.011 = 10.
    const float d = gradient > 1e-6f ? k * (k - 1.0f) / gradient : -std::min(axes.x, axes.y);
    return std::abs(d) - thickness * 0.5f;
}

float Star5(vec2 p, float radius, float inner) {
    const vec2 k1(0.809016994f, -0.587785252f);
    const vec2 k2(-k1.x, k1.y);
    // These mirror folds bring all five points of the star onto one half of the tip that points
    // up.
    p.x = std::abs(p.x);
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= radius;
    // Runs from the tip, now the origin, towards the inner corner, which it reaches at h = radius;
    // `inner` is thus a fraction of the radius.
    const vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0f, 1.0f);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, radius);
    return glm::length(p - ba * h) * Sign(p.y * ba.x - p.x * ba.y);
}

}  // namespace engine::sdf
