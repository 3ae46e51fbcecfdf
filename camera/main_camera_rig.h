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

// The telescope's overview: far enough out that the whole system fits a portrait window, seen
// from above at a slant so the orbits open up into ellipses.
struct TelescopeFraming {
    static constexpr float fieldOfView = 50.0f;
    // Landscape windows of 16:9, 4:3 and 19.5:9.
    static constexpr float wideFieldOfView = 36.0f;
    static constexpr float squarishFieldOfView = 42.0f;
    static constexpr float widestFieldOfView = 34.0f;
    static constexpr float distance = 420.0f;
    static constexpr float minDistance = 60.0f;
    static constexpr float maxDistance = 900.0f;
    static constexpr float pitch = 55.0f;
    static constexpr float zoomSpeed = 8.0f;
};

// "Main Camera", tagged "MainCamera": the view, its orbit control and its director. Build it
// before "MainContainer", whose scene assembly looks for the director when it wakes.
engine::GameObject& BuildMainCamera(engine::World& world);
// "OverlookCamera": the telescope view's camera with its orbit control and body labels, hidden
// until the telescope opens. It circles the star of "MainContainer/Planets" and puts its labels
// under `indicatorParent`.
engine::GameObject& BuildTelescopeCamera(engine::World& world, engine::GameObject* indicatorParent);
// "TouchControl": the gesture recogniser of the 3D view, the tap that earns atoms and the idle
// hand hint.
engine::GameObject& BuildTouchControl(engine::World& world, MainGameController* mainGameController, VfxHelper* vfxHelper);
