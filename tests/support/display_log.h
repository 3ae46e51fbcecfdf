#pragma once
// Stands in for the HUD on "Canvas": remembers what the production showed.
#include "core/production_display.h"
#include "engine/scene/component.h"

class DisplayLog : public engine::Component, public ProductionDisplay {
public:
    int atoms = -1;
    int product = -1;
    float fill = -1.0f;
    bool levelUpReady = false;
    void ChangeAtomText(int atomNum) override { atoms = atomNum; }
    void ChangeProductSpeedText(int value) override { product = value; }
    void SetLevelProgress(float value) override { fill = value; }
    void ShowLevelUpReady() override { levelUpReady = true; }
};
