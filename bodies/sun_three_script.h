#pragma once
// The triple star of galaxy 3: stars A, B and C on a circle of 10 units, built as one body.
// Its models load at once, when the saved grade is handed over and at each model swap, so it
// never waits for one; idle pieces rest hidden at their places.
#include <string>

#include "bodies/multi_star_script.h"

class Sun_Three_Script : public MultiStarScript {
public:
    std::string planetName = "3_Planet1_Layer";
    std::string planetNameB = "3_Planet1_LayerB";
    std::string planetNameC = "3_Planet1_LayerC";

    Sun_Three_Script();

    void InitData(int _grade, const std::string& _name) override;

protected:
    void Start() override;
    std::vector<std::string> Stems() const override { return {planetName, planetNameB, planetNameC}; }
    void SwapModels() override;
    bool ParksPieces() const override { return false; }

private:
    void LoadSeparateModels(int layer);
    void LoadWholeModels(int layer);
    void DestroyModels();
};
