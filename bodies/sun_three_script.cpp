/*
 * Builds the triple star with loads that finish within the call, so each step can use its models
 * straight away. InitData sets up a saved star, Start a new one, and SwapModels replaces the
 * models when the stage changes.
 */
#include "bodies/sun_three_script.h"

#include "engine/scene/world.h"

using engine::Transform;
using engine::vec3;

// The stars stand 120 degrees apart: 8.66 and 5 give a distance of 10 from the centre, the same as
// the first star's.
Sun_Three_Script::Sun_Three_Script()
    : MultiStarScript(3, {vec3(0.0f, 0.0f, 10.0f), vec3(8.66f, 0.0f, -5.0f), vec3(-8.66f, 0.0f, -5.0f)}) {}

void Sun_Three_Script::Start() {
    // A saved star did its loading when its grade was handed over.
    if (isDataLoaded) return;
    grade = 1;
    stage = 0;
    TakePieceTable();
    SetGlowsActive(true);
}

void Sun_Three_Script::InitData(int _grade, const std::string& /*_name*/) {
    ApplySavedGrade(_grade);
    if (stage > 0 && stage < maxStage) {
        // The containers must be in planetSeparates before the saved pieces are shown.
        LoadSeparateModels(stage);
        ShowSavedPieces();
    }
    if (stage > 1) LoadWholeModels(stage - 1);
    if (stage == maxStage) ShowFire();
}

void Sun_Three_Script::LoadSeparateModels(int layer) {
    // A model that fails to load leaves its slot null, so an index still names the same star.
    planetSeparates.assign(3, nullptr);
    for (int star = 0; star < 3; ++star) {
        // The model's root is its own piece container.
        const auto prefab = world().resources().Load<engine::Prefab>(SeparatePath(star, layer));
        engine::GameObject* root = prefab ? PlaceModel(*prefab, star) : nullptr;
        if (root) planetSeparates[static_cast<size_t>(star)] = &root->transform();
    }
}

void Sun_Three_Script::LoadWholeModels(int layer) {
    planetWholes.assign(3, nullptr);
    for (int star = 0; star < 3; ++star) {
        const auto prefab = world().resources().Load<engine::Prefab>(WholePath(star, layer));
        engine::GameObject* root = prefab ? PlaceModel(*prefab, star) : nullptr;
        if (root) planetWholes[static_cast<size_t>(star)] = &root->transform();
    }
}

void Sun_Three_Script::DestroyModels() {
    for (auto* models : {&planetSeparates, &planetWholes}) {
        for (const auto& model : *models) {
            if (model) world().Destroy(&model->gameObject());
        }
        models->clear();
    }
}

void Sun_Three_Script::SwapModels() {
    const int s = stage;
    if (s == 1) {
        LoadSeparateModels(1);
        return;
    }
    if (s < 2 || s > maxStage) return;
    if (s == 2) DestroyGlows();
    // The old models go first, since the loaders overwrite the lists that refer to them. At stage
    // 3 the wholes of layer 2 and the pieces of layer 3 then take their place.
    DestroyModels();
    LoadWholeModels(s - 1);
    if (s == maxStage) {
        ShowFire();
        return;
    }
    LoadSeparateModels(s);
}
