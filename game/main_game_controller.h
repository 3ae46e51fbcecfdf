#pragma once
// Puts the current galaxy's system on screen: picks its system object and background, links
// bodies, orbits and camera, hands each unlocked body its saved grade, shows newly unlocked
// bodies, passes every bought grade on to its body and places the satellites around their
// planets. Lives on "MainContainer".
#include <vector>

#include "bodies/base_planet_script.h"
#include "bodies/sate_data.h"
#include "bodies/sate_orbit_script.h"
#include "core/galaxy_assembly.h"
#include "core/port.h"
#include "core/production_display.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/planet_viewer.h"

class GameDataManager;
class ShopListView;

class MainGameController : public engine::Component, public GalaxyAssembly {
public:
    engine::Ref<engine::Transform> planetsTrans;
    std::vector<engine::Ref<BasePlanetScript>> basePlanets;
    Port<ProductionDisplay> mainCanvasController;
    GameDataManager* gameDataManager = nullptr;
    Port<PlanetViewer> mainCameraScript;
    // The planet list in the HUD; found under "Canvas" when it wakes unset.
    engine::Ref<ShopListView> shopListView;
    // The system object's satellite holder and its slots, one per satellite id.
    engine::Ref<SateOrbitScript> sateOrbitScript;
    std::vector<engine::Ref<engine::Transform>> satelliteParents;

    void InitGalaxy() override;
    void InitPlanetModels(const std::vector<PlanetData>& planetList) override;
    void AddNewPlane(int index) override;
    void AddPieceAtIndex(int _index, int _increaseNum) override;
    void RefreshListData() override;
    bool IsBodyWaitingLoad(int index) const override;
    // Places the galaxy's available satellites, one a frame.
    void InitPlanetSatellites();
    // Puts one satellite in its slot, or, once it is there, shows its parts when it is bought.
    void UpgradeSatellite(const SateData& sateData) override;

protected:
    void Awake() override;

private:
    BasePlanetScript* BodyAt(int index) const;
    void TakeBodiesFrom(engine::Transform& system);
    void ShowBody(int index);
    engine::Routine PlaceSatellites(std::vector<SateData> sateDatas);
};
