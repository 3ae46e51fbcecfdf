#pragma once
// The game scene's camera objects with their authored values. The main camera is framed for a
// portrait phone, where the width is what limits: at its starting distance the smallest planet
// still spans a sixth of a 540 x 960 window and the largest star or ring system fits in it;
// pinching reaches from close-ups to the neighbouring orbits.
namespace engine {
class GameObject;
class World;
}
class MainGameController;
class VfxHelper;

struct MainCameraFraming {
    static constexpr float fieldOfView = 50.0f;
    static constexpr float distance = 60.0f;
    static constexpr float minDistance = 20.0f;
    static constexpr float maxDistance = 120.0f;
    static constexpr float xSpeed = 1.0f;
    static constexpr float ySpeed = 0.6f;
    static constexpr float zoomSpeed = 1.5f;
    static constexpr float autoRotateSpeed = 0.3f;
};

// "Main Camera", tagged "MainCamera": the view, its orbit control and its director. Build it
// before "MainContainer", whose scene assembly looks for the director when it wakes.
engine::GameObject& BuildMainCamera(engine::World& world);
// "TouchControl": the gesture recogniser of the 3D view, the tap that earns atoms and the idle
// hand hint.
engine::GameObject& BuildTouchControl(engine::World& world, MainGameController* mainGameController, VfxHelper* vfxHelper);
