#pragma once
// The single-planet scene's controller on "MainContainer": the purchase size, and what a
// raised grade changes on screen (the production line, the part rows and the planet's model).
// `SPCameraScript` is the mode's camera component, which has nothing to do: the view is fixed.
#include "core/galaxy_assembly.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SPCanvasController;
class SPDataManager;
class SPPartList;
class SPPlanetModel;

class SPCameraScript : public engine::Component {};

class SPGameController : public engine::Component, public GalaxyAssembly {
public:
    // Grades one purchase adds: 1, 10 or 100 (x1, x10, xMax).
    int panelIncreaseNum = 1;
    engine::Ref<SPCanvasController> mainCanvasController;
    engine::Ref<SPDataManager> gameDataManager;
    engine::Ref<SPCameraScript> mainCameraScript;
    // The part rows, standing in for the main game's planet list.
    engine::Ref<SPPartList> shopListView;
    engine::Ref<SPPlanetModel> planetModel;

    void SetPanelAddNum(int num) override { panelIncreaseNum = num; }
    int GetPanelIncreaseNum() const override { return panelIncreaseNum; }
    void AddPieceAtIndex(int index, int increaseNum) override;
    void RefreshListData() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowPlanet();
};
