#pragma once
// One-time rewrite of saved records made before the grade maxima of Jupiter, Uranus and
// Neptune changed: a finished body gets the new maximum as its grade. It runs when its
// object starts, so it sits in the logo scene, well before the game scene reads the record
// (a rewrite after that would be overwritten by the next save).
#include "engine/scene/component.h"

class DataReformatScript : public engine::Component {
public:
    int targetCode = 1;

protected:
    void Start() override;

private:
    static void ReformatData();
};
