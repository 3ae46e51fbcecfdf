#pragma once
// What the production asks of the scene assembly on "MainContainer": build the galaxy and its
// bodies, pass on bought grades, show unlocked bodies and redraw the planet list.
#include <vector>

struct PlanetData;

class GalaxyAssembly {
public:
    virtual ~GalaxyAssembly() = default;
    virtual void InitGalaxy() = 0;
    virtual void InitPlanetModels(const std::vector<PlanetData>& planetList) = 0;
    virtual void AddNewPlane(int index) = 0;
    virtual void AddPieceAtIndex(int _index, int _increaseNum) = 0;
    virtual void RefreshListData() = 0;
    virtual int GetPanelIncreaseNum() const = 0;
    // Whether body `index` is waiting for a model it needs (purchases are refused meanwhile).
    virtual bool IsBodyWaitingLoad(int index) const = 0;
};
