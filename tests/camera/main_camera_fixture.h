/*
 * Builds the whole camera scene for a test and turns the camera script's outgoing calls into lists
 * the test can compare. The constructor leaves the world without a galaxy; a test then calls
 * UseGalaxy, which fills bodies and orbits and points the camera at body 0. From there the test
 * drives director, steps frames, and reads hud and reports. The raw pointers refer to objects that
 * live in the world, so destroying such an object leaves its pointer unusable.
 */
#pragma once
// The game scene's camera over a real galaxy system: the main camera rig, a HUD that records
// its layer messages, the camera's templates and recorded reports.
#include <memory>
#include <string>
#include <vector>

#include "app/ui_factory.h"
#include "camera/camera_templates.h"
#include "camera/main_camera_rig.h"
#include "camera/main_camera_script.h"
#include "camera/ultimate_orbit_camera.h"
#include "camera_test_world.h"
#include "core/game_data.h"
#include "engine/ui/sprite_factory.h"
#include "game/done_layer_tip.h"
#include "game/galaxy_system.h"
#include "orbits/celestial_orbit.h"

// Both lists grow in the same call, so tips[i] and adsOffered[i] belong together.
class RecordingHud : public engine::Component, public DoneLayerTip {
public:
    void ShowDoneLayerTip(const std::string& tipStr, bool showAds) override {
        tips.push_back(tipStr);
        adsOffered.push_back(showAds);
    }
    std::vector<std::string> tips;
    std::vector<bool> adsOffered;
};

// Each call becomes one line of text, arguments included, in a single list, so one comparison
// checks both the values and the order across methods.
class RecordingReports : public engine::Component, public CameraReports {
public:
    void FinishLayer(const std::string& levelID) override { calls.push_back("FinishLayer " + levelID); }
    void FinishLayer2(int galaxyIndex, int planetIndex, int layerIndex) override {
        calls.push_back("FinishLayer2 " + std::to_string(galaxyIndex) + " " + std::to_string(planetIndex) + " " +
                        std::to_string(layerIndex));
    }
    void SetFirstShowTime(int hours) override { calls.push_back("SetFirstShowTime " + std::to_string(hours)); }
    void ShowRatingDialog() override { calls.push_back("ShowRatingDialog"); }
    void PlayAchievePlanetAudio() override { calls.push_back("PlayAchievePlanetAudio"); }
    std::vector<std::string> calls;
};

class MainCameraTest : public CameraWorldTest {
protected:
    MainCameraTest() {
        RegisterCameraTemplates(world.resources());
        engine::RegisterSpriteFactory(world.resources());
        engine::GameObject& canvas = UiFactory::CreateCanvas(world);
        hud = canvas.AddComponent<RecordingHud>();
        reports = world.CreateObject("Reports").AddComponent<RecordingReports>();
        director = BuildMainCamera(world).GetComponent<MainCameraScript>();
        orbit = director->orbitCamera.get();
    }

    // The system of a galaxy with every orbit running, handed to the camera as the scene
    // assembly does.
    void UseGalaxy(int galaxy) {
        // The index is set before the system is built. The lists are emptied below so that a
        // second call in the same test leaves just the newest system in them.
        GameData::SetCurrentGalaxyIndex(galaxy);
        engine::GameObject& system = BuildGalaxySystem(world, galaxy);
        bodies.clear();
        orbits.clear();
        // One entry per child goes into both lists, so the same index names a body and its orbit,
        // with the star at 0.
        for (engine::Transform* orbitObject : system.transform().children()) {
            orbitObject->gameObject().SetActive(true);
            bodies.push_back(orbitObject);
            orbits.push_back(orbitObject->gameObject().GetComponent<CelestialMechanics::CelestialOrbit>());
        }
        director->SetGalaxyBodies(bodies, orbits);
        director->SetOrbitTarget(bodies[0]);
        Frames(1);
    }

    // Frames until the orbit camera has taken over again; the count, or -1 after `limit`.
    int FramesUntilFlightEnds(int limit = 600) {
        // A frame is stepped before each check, so the result is 1 even if the orbit camera was
        // already enabled.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (orbit->enabled()) return i;
        }
        return -1;
    }

    RecordingReports* reports = nullptr;
    RecordingHud* hud = nullptr;
    MainCameraScript* director = nullptr;
    UltimateOrbitCamera* orbit = nullptr;
    std::vector<engine::Transform*> bodies;
    std::vector<CelestialMechanics::CelestialOrbit*> orbits;
};
