#pragma once
// Directs the main camera: flies it from body to body when one is selected (the orbit camera
// on the same object then circles it), plays the finish-level sequence of a completed body,
// posts the layer-completed message, and speeds up the system's orbits in the telescope view.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bodies/body_reports.h"
#include "bodies/telescope_step.h"
#include "camera/camera_reports.h"
#include "camera/touch_event.h"
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "game/done_layer_tip.h"
#include "game/finish_view_state.h"
#include "game/planet_viewer.h"

namespace engine {
class Camera;
class GameObject;
}
class UltimateOrbitCamera;

class MainCameraScript : public engine::Component,
                         public PlanetViewer,
                         public BodyReports,
                         public FinishViewState,
                         public TelescopeStep {
public:
    // Euler angles in degrees from which each body is seen, by body index (0 is the star).
    static inline const std::array<engine::vec3, 9> PLANETS_ORIGIN_ROTATION{
        engine::vec3(12.0f, 90.0f, -5.2f),  engine::vec3(30.0f, 320.0f, -5.2f), engine::vec3(30.0f, 320.0f, -5.2f),
        engine::vec3(30.0f, 320.0f, -5.2f), engine::vec3(30.0f, 320.0f, -5.2f), engine::vec3(30.0f, 320.0f, -5.2f),
        engine::vec3(30.0f, 320.0f, -5.2f), engine::vec3(30.0f, 320.0f, -5.2f), engine::vec3(30.0f, 320.0f, -5.2f)};

    engine::Ref<engine::Camera> mainCamera;
    // The HUD's object; found as "Canvas" when it starts unset.
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<UltimateOrbitCamera> orbitCamera;
    std::vector<engine::Ref<engine::Transform>> planetsTrans;
    std::vector<engine::Ref<CelestialMechanics::CelestialOrbit>> celestialOrbits;
    int showIndex = 0;
    int lastShowIndex = 0;
    engine::RoutineHandle orbitRadiusCorou;
    bool isCamMoving = false;
    bool isTouchDown = false;
    // Telescope speed step (1, 2 or 3); the satellites spin faster by it.
    static inline std::uint8_t teleSpeedMulti = 1;
    // Analytics, rating prompt and sound; inert until those land.
    Port<CameraReports> reports;

    // PlanetViewer
    void SetGalaxyBodies(const std::vector<engine::Transform*>& bodies,
                         const std::vector<CelestialMechanics::CelestialOrbit*>& orbits) override;
    void SetOrbitTarget(engine::Transform* target) override;
    void ShowPlanetView(int _showIndex, bool wait) override;
    int GetShowIndex() const override { return showIndex; }
    void SetTelescopeSpeed(int speedMulti) override;
    void RestoreTelescopeSpeed() override;
    void SetOrbitControlEnabled(bool enabled) override;

    // TelescopeStep
    int SpeedMulti() const override { return teleSpeedMulti; }

    // FinishViewState: the finish-level sequence drifts the view until it ends.
    bool IsAutoRotating() const override;

    // BodyReports
    void StartFinishView(int planetIndex) override;
    void StartDoneLayer(int layerNum, bool showAds) override;

    // The name key of a completed body's achievement bar, and of a completed layer's message.
    std::string FinishNameKey(int planetIndex) const;
    std::string LayerNameKey(int planetIndex) const;
    // "Sprites/Planets{g}/{name}" of a body's icon.
    std::string IconPath(int planetIndex) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ChangeOrbitRadius(bool wait);
    engine::Routine FinishView(int planetIndex);
    engine::quat ViewRotation(int index) const;
    void PauseOrbits(bool paused);
    void SetPlanetTimeScale(double scale);
    // The object name of the body shown at an index (the orbit object holds it as child 0).
    std::string BodyName(int index) const;
    engine::Transform* BodyAt(int index) const;
    CelestialMechanics::CelestialOrbit* OrbitAt(int index) const;
    engine::GameObject* CreateAchievementBar(int planetIndex);

    Port<DoneLayerTip> doneLayerTip_;
    TouchEvent<engine::vec3>::Subscription touchDown_;
    TouchEvent<>::Subscription touchUp_;
};
