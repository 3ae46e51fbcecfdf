#pragma once
// Puts the current galaxy's system on screen: picks its system object and background, links
// bodies, orbits and camera, hands each unlocked body its saved grade, shows newly unlocked
// bodies and passes every bought grade on to its body. Lives on "MainContainer".
#include <vector>

#include "bodies/base_planet_script.h"
#include "core/galaxy_assembly.h"
#include "core/port.h"
#include "core/production_display.h"
#include "engine/core/ref.h"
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

    void InitGalaxy() override;
    void InitPlanetModels(const std::vector<PlanetData>& planetList) override;
    void AddNewPlane(int index) override;
    void AddPieceAtIndex(int _index, int _increaseNum) override;
    void RefreshListData() override;
    bool IsBodyWaitingLoad(int index) const override;

protected:
    void Awake() override;

private:
    BasePlanetScript* BodyAt(int index) const;
    void TakeBodiesFrom(engine::Transform& system);
    void ShowBody(int index);
};
