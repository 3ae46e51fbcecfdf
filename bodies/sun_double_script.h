#pragma once
// The double star of galaxy 2: stars A and B, 10.8 units either side of the centre, built as
// one body. Both stars' models of a layer are requested together, one layer ahead, and the
// layer counts as arrived once both are in; idle pieces are parked far away.
#include <functional>
#include <map>
#include <string>

#include "bodies/multi_star_script.h"
#include "engine/routine/routine.h"

class Sun_Double_Script : public MultiStarScript {
public:
    std::string planetName = "2_Planet1_Layer";
    std::string palnetNameB = "2_Planet1_LayerB";
    // Layers whose models were requested; true once both have arrived.
    std::map<int, bool> preloadDict;
    // Star A's container of layer k under k, star B's under -k.
    std::map<int, engine::Ref<engine::Transform>> preloadGos;

    Sun_Double_Script();

    void InitData(int _grade, const std::string& _name) override;

protected:
    void Start() override;
    std::vector<std::string> Stems() const override { return {planetName, palnetNameB}; }
    void SwapModels() override;
    void OnPiecesAdded() override { PreloadPlanet(stage + 1); }
    bool ParksPieces() const override { return true; }

private:
    void PreloadPlanet(int layer);
    void UseArrivedContainers(int layer);
    void Retire(const std::vector<engine::Ref<engine::Transform>>& models, bool containers);

    engine::Routine LoadSeparateModels(int layer, std::function<void()> callback);
    engine::Routine LoadWholeModels(int layer, std::function<void()> callback);
};
