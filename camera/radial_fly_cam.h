#pragma once
// A free-flying camera: the pointer turns it, the arrow keys fly it along the ground plane,
// and it never strays further than `maxRadius` from the vertical through the origin.
// Placed by no shipped scene; a scene that wants a look around its system carries it.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class RadialFlyCam : public engine::Component {
public:
    float maxRadius = 30.0f;
    float sensitivity = 10.0f;
    float speed = 10.0f;
    engine::vec3 facing{0.0f};
    float rotationX = 0.0f;  // degrees about the vertical
    float rotationY = 0.0f;  // degrees of pitch, -90..90
    engine::vec3 Hposition{0.0f};

protected:
    void Update() override;

private:
    void Turn(float deltaTime);
    void Fly(float deltaTime);
    void KeepWithinRadius();
};
