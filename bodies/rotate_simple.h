#pragma once
// Spins a decorative object about its own axes: every frame by `axis` (made unit length) times
// the frame time times `speed`, in degrees. With randomizeAxisOnStart each object picks its
// own axis when it starts.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class RotateSimple : public engine::Component {
public:
    bool randomizeAxisOnStart = false;
    engine::vec3 axis{0.0f, 1.0f, 0.0f};
    float speed = 100.0f;

protected:
    void Start() override;
    void Update() override;
    // One frame's turn, `scale` times the usual.
    void Turn(float scale);
};

// Turns an object about the vertical axis by `speed` degrees a second, for as long as it lives.
class Rotate : public engine::Component {
public:
    float speed = 1.0f;

protected:
    void Start() override;
};
