#pragma once
// Port: what the production and the HUD ask of the scene assembly on "MainContainer": build the galaxy and
// its bodies, pass on bought grades, show unlocked bodies and redraw the planet list. Without an
// assembly nothing is built and no body is ever waiting.
#include <vector>

struct PlanetData;
struct SateData;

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
    // A satellite just unlocked or upgraded, to place or refresh about its body.
    virtual void UpgradeSatellite(const SateData& /*sateData*/) {}
    // Grades one purchase adds (1, 10 or 100), where the assembly keeps the purchase size.
    virtual void SetPanelAddNum(int /*num*/) {}
    virtual int GetPanelIncreaseNum() const { return 1; }
};
