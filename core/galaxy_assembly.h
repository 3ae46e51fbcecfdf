#pragma once
// Port: what the production asks of the scene assembly on "MainContainer": build the galaxy and
// its bodies, pass on bought grades, show unlocked bodies and redraw the planet list. Without an
// assembly nothing is built and no body is ever waiting.
#include <vector>

struct PlanetData;

class GalaxyAssembly {
public:
    virtual ~GalaxyAssembly() = default;
    virtual void InitGalaxy() {}
    virtual void InitPlanetModels(const std::vector<PlanetData>& /*planetList*/) {}
    virtual void AddNewPlane(int /*index*/) {}
    virtual void AddPieceAtIndex(int /*_index*/, int /*_increaseNum*/) {}
    virtual void RefreshListData() {}
    // Whether body `index` is waiting for a model it needs (purchases are refused meanwhile).
    virtual bool IsBodyWaitingLoad(int /*index*/) const { return false; }
};
