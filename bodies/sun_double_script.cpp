/*
 * Builds the double star from two models per layer, loaded by coroutines that continue once both
 * stars' models are in. For stage s, the finished layer s - 1 is shown as whole models and layer s
 * as separate pieces. Start sets this up for a saved or a new star, and SwapModels moves it on by
 * a stage. preloadDict and preloadGos link the loaders to both: a loader fills them, and
 * UseArrivedContainers takes the containers from there.
 */
#include "bodies/sun_double_script.h"

#include <memory>
#include <utility>

#include "bodies/normal_planet.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

using engine::Transform;
using engine::vec3;

namespace {

constexpr float kStarOffset = 10.8f;

}  // namespace

Sun_Double_Script::Sun_Double_Script() : MultiStarScript(2, {vec3(0.0f, 0.0f, kStarOffset), vec3(0.0f, 0.0f, -kStarOffset)}) {}

void Sun_Double_Script::InitData(int _grade, const std::string& /*_name*/) { ApplySavedGrade(_grade); }

// A saved star at stage 3 of a longer build loads the pieces of layer 3 and the wholes of layer 2,
// and requests layer 4. At maxStage there are no pieces left to load, just the wholes of maxStage
// - 1 and the fire.
void Sun_Double_Script::Start() {
    if (isDataLoaded) {
        const int s = stage;
        if (s > 0 && s < maxStage) {
            // Set before the coroutine starts, so that the callback's reset to false comes last
            // however soon the models arrive.
            isWaitingLoad = true;
            StartCoroutine(LoadSeparateModels(s, [this, s] {
                UseArrivedContainers(s);
                ShowSavedPieces();
                isWaitingLoad = false;
            }));
        }
        if (s > 1) StartCoroutine(LoadWholeModels(s - 1, nullptr));
        if (s == maxStage) ShowFire();
        PreloadPlanet(s + 1);
        return;
    }
    curPieceCount = 0;
    TakePieceTable();
    grade = 1;
    stage = 0;
    SetGlowsActive(true);
    PreloadPlanet(1);
}

void Sun_Double_Script::PreloadPlanet(int layer) {
    RequestLayer(preloadDict, layer, maxStage,
                 [this](int l, std::function<void()> done) { return LoadSeparateModels(l, std::move(done)); });
}

engine::Routine Sun_Double_Script::LoadSeparateModels(int layer, std::function<void()> callback) {
    const std::string pathA = SeparatePath(0, layer);
    const std::string pathB = SeparatePath(1, layer);
    auto requestA = world().resources().LoadAsync(pathA);
    auto requestB = world().resources().LoadAsync(pathB);
    while (!requestA->isDone || !requestB->isDone) co_await engine::NextFrame();
    const auto prefabA = requestA->As<engine::Prefab>();
    const auto prefabB = requestB->As<engine::Prefab>();
    if (!prefabA || !prefabB) co_return;  // the layer stays requested and not arrived
    engine::GameObject* roots[2] = {PlaceModel(*prefabA, 0), PlaceModel(*prefabB, 1)};
    for (int star = 0; star < 2; ++star) {
        // Each star's container is child 1 of its model.
        Transform* container = roots[star] && roots[star]->transform().childCount() > 1 ? roots[star]->transform().GetChild(1) : nullptr;
        if (!container) {
            engine::Log::Warning((star == 0 ? pathA : pathB) + " has no piece container");
            co_return;
        }
        // The shift is in the container's local space and goes with ParksPieces returning true;
        // the two must change together.
        for (Transform* piece : container->children()) {
            piece->SetLocalPosition(piece->localPosition() + vec3(kPieceParkingOffset));
        }
        // Layer 2 is stored under 2 and -2. Layers count from 1, so the two stars' keys cannot
        // collide.
        preloadGos[star == 0 ? layer : -layer] = container;
    }
    // Marked as arrived after both containers are stored, because SwapModels uses them as soon as
    // this entry reads true.
    preloadDict[layer] = true;
    if (callback) callback();
    co_await ReleaseUnusedNextFrame();
}

engine::Routine Sun_Double_Script::LoadWholeModels(int layer, std::function<void()> callback) {
    auto requestA = world().resources().LoadAsync(WholePath(0, layer));
    auto requestB = world().resources().LoadAsync(WholePath(1, layer));
    while (!requestA->isDone || !requestB->isDone) co_await engine::NextFrame();
    const auto prefabA = requestA->As<engine::Prefab>();
    const auto prefabB = requestB->As<engine::Prefab>();
    if (!prefabA || !prefabB) co_return;
    // Replaced after the wait, so the list keeps the previous wholes until the new ones can be
    // placed.
    planetWholes.assign(2, nullptr);
    for (int star = 0; star < 2; ++star) {
        engine::GameObject* root = PlaceModel(star == 0 ? *prefabA : *prefabB, star);
        if (root) planetWholes[static_cast<size_t>(star)] = &root->transform();
    }
    if (callback) callback();
    co_await ReleaseUnusedNextFrame();
}

void Sun_Double_Script::UseArrivedContainers(int layer) {
    // A key that is not in the map yields an empty reference, which the loop below passes over.
    planetSeparates = {preloadGos[layer], preloadGos[-layer]};
    for (const auto& container : planetSeparates) {
        if (container) container->gameObject().SetActive(true);
    }
}

void Sun_Double_Script::Retire(const std::vector<engine::Ref<Transform>>& models, bool containers) {
    for (const auto& model : models) RetireModel(model, containers);
}

void Sun_Double_Script::SwapModels() {
    const int s = stage;
    if (s > maxStage) return;
    if (s >= 2) {
        if (s == 2) DestroyGlows();
        // Copies, because planetSeparates is replaced further down and planetWholes by the loader,
        // both possibly before the callback runs. The old models are thus retired once their
        // replacements are placed, which leaves no gap in the view.
        auto oldSeparates = planetSeparates;
        auto oldWholes = planetWholes;
        StartCoroutine(LoadWholeModels(s - 1, [this, oldSeparates, oldWholes] {
            Retire(oldSeparates, true);
            Retire(oldWholes, false);
        }));
        if (s == maxStage) {
            ShowFire();
            return;
        }
    }
    // No entry means the layer was not requested, false that it is still loading, and true that
    // its containers are ready.
    if (!preloadDict.count(s)) return;
    if (preloadDict[s]) {
        UseArrivedContainers(s);
        return;
    }
    // The remainder of this purchase belongs to the models still on their way: counted now,
    // flown in on arrival.
    planetSeparates.clear();
    isWaitingLoad = true;
    // The callback reads curPieceCount on arrival rather than capturing it, so pieces bought
    // during the wait fly in as well.
    StartCoroutine(WaitingLoadModel(preloadDict, s, [this, s] {
        UseArrivedContainers(s);
        FlyRange(0, curPieceCount);
        isWaitingLoad = false;
    }));
}
