#pragma once
// The map scene's controller on "MainContainer": brings the camera in to the galaxies when
// the map opens, and enters a galaxy: the money-level step, then the flight into the galaxy
// model while the game scene loads in the background, with its progress on screen.
#include <memory>
#include <string>

#include "app/look.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"
#include "progression/galaxy_entry.h"

namespace engine {
class Transform;
}
class GalaxyModel;
class GalaxyView;
class UltimateOrbitCamera;
class WarpTunnelEffect;

class GalaxySystemControl : public engine::Component, public GalaxyEntry {
public:
    // Where the camera comes to rest when the map opens: 10 from the galaxy, 12 degrees above its plane.
    static constexpr engine::vec3 StartPosition{0.0f, 2.079117f, 9.781478f};
    static constexpr float StartMoveSeconds = 2.0f;
    static constexpr float FlightDelay = 2.0f;
    static constexpr float FlightSeconds = 4.0f;
    static constexpr float ActivationDelay = 4.5f;
    static constexpr engine::vec4 MapViewport = Look::MapViewport;
    static constexpr float OpenViewSeconds = 1.0f;

    float loadingSpeed = 1.0f;
    float targetValue = 0.0f;
    float loadingValue = 0.0f;
    std::shared_ptr<engine::AsyncOperation> operation;
    bool isLoading = false;
    engine::Ref<engine::GameObject> chongDong;
    engine::Ref<WarpTunnelEffect> warpTunnel;  // fades in as the wormhole opens
    engine::Ref<engine::Transform> cameraTrn;
    engine::Ref<engine::Transform> galaxyTrn;
    engine::Ref<UltimateOrbitCamera> ultimateOrbitCamera;
    engine::Ref<GalaxyView> galaxyView;
    engine::Ref<engine::GameObject> systemPoint;
    engine::Ref<engine::GameObject> indicatorView;
    engine::Ref<engine::GameObject> systemObj;
    // The model shows the galaxy being entered.
    engine::Ref<GalaxyModel> galaxyModel;

    void LoadScene(const std::string& sceneName, int galaxyIndex) override;
    void ShowLockTips(int systemIndex) override;
    void MovedStartPos();

protected:
    void Start() override;
    void Update() override;

private:
    bool FindGalaxyView();
    void SetOrbitCamera(bool on);
    void ClearScreen();
    void OpenView();
    engine::TweenHandle startMove_;
    engine::Routine BackgroundLoad(std::string sceneName);
    engine::Routine Activate();
};
