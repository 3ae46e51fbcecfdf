#pragma once
// Registers the generated body models under their resource paths, for every body of the
// galaxies that has layers in its piece table, and the glow and flame effects the bodies use
// (see effect_models.h). Models are made on first load, on the loader thread for async loads,
// and cached by the resource system per path.
//
//   Prefabs/Planets_1/Seperate/{name}_Layer{k}_shatter    Prefabs/Planets_1/Whole/{name}_Layer{k}
//   Prefabs/Planets_{g}/Seperate/{g}_Planet{i+1}_Layer{k}_shatter   .../Whole/{g}_Planet{i+1}_Layer{k}
//   Prefabs/Planets_5/Seperate/Sun_Layer{k}_shatter       Prefabs/Planets_5/Whole/Sun_Layer{k}
//   double star: Prefabs/Planets_2/{Seperate,Whole}/2_Planet1_Layer{k}, 2_Planet1_LayerB{k} (+ _shatter)
//   triple star: Prefabs/Planets_3/{Seperate,Whole}/3_Planet1_Layer{,B,C}{k} (+ _shatter)
#include "assets/body_model_catalog.h"
#include "engine/resources/resources.h"

namespace assets {

void RegisterBodyModels(engine::Resources& resources, PieceTableLookup lookup);

}  // namespace assets
