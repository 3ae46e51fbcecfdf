/*
 * Each frame turns the camera, moves it along its new heading and then pulls it back inside the
 * radius. The order matters: flying reads the rotation just set, and the limit has to see the
 * final position.
 */
#include "camera/radial_fly_cam.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

void RadialFlyCam::Update() {
    const float deltaTime = world().clock().deltaTime();
    Turn(deltaTime);
    Fly(deltaTime);
    KeepWithinRadius();
}

void RadialFlyCam::Turn(float deltaTime) {
    const engine::Input& input = world().input();
    rotationX += input.GetAxis("Mouse X") * sensitivity * deltaTime;
    rotationY = std::clamp(rotationY + input.GetAxis("Mouse Y") * sensitivity * deltaTime, -90.0f, 90.0f);
    // Pitch is applied first and the turn about the vertical second, so looking up or down never
    // tilts the horizon within the parent's space.
    transform().SetLocalRotation(engine::AngleAxis(rotationX, engine::vec3(0.0f, 1.0f, 0.0f)) *
                                 engine::AngleAxis(rotationY, engine::vec3(-1.0f, 0.0f, 0.0f)));
}

void RadialFlyCam::Fly(float deltaTime) {
    const engine::Input& input = world().input();
    const engine::vec3 forward = transform().forward();
    const engine::vec3 flat(forward.x, 0.0f, forward.z);
    // Looking straight up or down leaves no ground direction: the keys then fly nowhere.
    facing = glm::length(flat) > 1e-6f ? glm::normalize(flat) : engine::vec3(0.0f);
    engine::vec3 position = transform().position();
    position += facing * speed * input.GetAxis("Vertical") * deltaTime;
    position += transform().right() * speed * input.GetAxis("Horizontal") * deltaTime;
    transform().SetPosition(position);
}

void RadialFlyCam::KeepWithinRadius() {
    const engine::vec3 position = transform().position();
    Hposition = engine::vec3(position.x, 0.0f, position.z);
    if (glm::length(Hposition) <= maxRadius) return;
    // Only the horizontal part is shortened and the height is kept. With a radius of 30, (30, 5,
    // 40) is 50 away from the axis and becomes (18, 5, 24).
    Hposition = glm::normalize(Hposition) * maxRadius;
    transform().SetPosition(engine::vec3(Hposition.x, position.y, Hposition.z));
}
