/*
 * Builds a planet out of bought grades: a glow first, then layers of pieces, with each full layer
 * replaced by a merged model. InitData restores a saved grade and must run before Start, which
 * otherwise resets the planet to grade 1. AddPieces then drives the growth: it counts grades,
 * flies pieces in and, when a layer is full, moves the stage on and calls SwapPlanet. The load
 * routines run across frames and share preloadDict and preloadGos with it, so pieces can be
 * counted before their model has arrived.
 */
#include "bodies/normal_planet.h"

#include <utility>

#include "assets/body_model_path.h"
#include "bodies/vfx_helper.h"
#include "core/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

using engine::Transform;
using engine::vec3;

assets::BodyPart NormalPlanet::ModelBodyOf(int galaxy, int index) {
    return assets::BodyPart{galaxy, index, 0, assets::PartCountOf(galaxy, index)};
}

// The path helpers read gIndex at the moment of the call, so it must hold the current galaxy
// before a load starts.
std::string NormalPlanet::SeparatePath(int layer) const {
    return assets::SeparatedModelPath(ModelBodyOf(gIndex, planetIndex), layer);
}

std::string NormalPlanet::ContainerName(int layer) const {
    return assets::ContainerName(ModelBodyOf(gIndex, planetIndex), layer);
}

std::string NormalPlanet::WholePath(int layer) const {
    return assets::WholeModelPath(ModelBodyOf(gIndex, planetIndex), layer);
}

void NormalPlanet::TakePieceTable() {
    const auto table = GameData::GetPlanetPieces(planetIndex);
    pieces.assign(table.begin(), table.end());
    gIndex = GameData::GetCurrentGalaxyIndex();
}

void NormalPlanet::SetGlowActive(bool active) {
    if (glowParticle) glowParticle->gameObject().SetActive(active);
}

void NormalPlanet::InitData(int _grade, const std::string& /*_name*/) {
    isDataLoaded = true;
    TakePieceTable();
    grade = _grade;
    SavedStage state{stage, curPieceCount};
    // Turns the saved grade into a stage and a piece count, and needs the table taken just above.
    WalkPieceTable(pieces, _grade, maxStage, state);
    stage = state.stage;
    curPieceCount = state.curPieceCount;
    SetGlowActive(stage < 2);
}

void NormalPlanet::Start() {
    if (auto* holder = world().Find("VfxHelper")) vfxHelper = holder->GetComponent<VfxHelper>();
    gIndex = GameData::GetCurrentGalaxyIndex();
    if (isDataLoaded) {
        const int s = stage;
        // With maxStage 4, a saved stage 3 loads the pieces of layer 3 and the whole model of
        // layer 2; stage 4 has no pieces and takes whole model 3.
        if (s > 0 && s < maxStage) {
            isWaitingLoad = true;
            StartCoroutine(LoadSeparateModel(s, [this, s] {
                UseArrivedContainer(s);
                ShowSavedPieces();
                isWaitingLoad = false;
            }));
        }
        if (s > 1) StartCoroutine(LoadWholeModel(s - 1, [this, s] { OnWholeModelPlaced(s == maxStage); }));
        PreloadPlanet(s + 1);
        return;
    }
    curPieceCount = 0;
    TakePieceTable();
    grade = 1;
    stage = 0;
    SetGlowActive(true);
    PreloadPlanet(1);
}

// Puts the first curPieceCount pieces in place without a flight. The count is read on arrival, so
// pieces bought during the load are included. Each run takes the parking offset off again, so a
// container may go through here only once.
void NormalPlanet::ShowSavedPieces() {
    if (!planetSeparate) return;
    const int count = std::min(curPieceCount, planetSeparate->childCount());
    for (int i = 0; i < count; ++i) {
        Transform* piece = planetSeparate->GetChild(i);
        piece->gameObject().SetActive(true);
        piece->SetLocalPosition(piece->localPosition() - vec3(kPieceParkingOffset));
    }
}

void NormalPlanet::PreloadPlanet(int layer) {
    RequestLayer(preloadDict, layer, maxStage,
                 [this](int l, std::function<void()> done) { return LoadSeparateModel(l, std::move(done)); });
}

engine::Routine NormalPlanet::LoadSeparateModel(int layer, std::function<void()> callback) {
    const std::string path = SeparatePath(layer);
    auto request = world().resources().LoadAsync(path);
    while (!request->isDone) co_await engine::NextFrame();
    auto prefab = request->As<engine::Prefab>();
    if (!prefab) co_return;  // the layer stays requested and not arrived
    engine::GameObject* root = world().Instantiate(*prefab, &transform());
    if (!root) co_return;
    root->transform().SetLocalPosition(vec3(0.0f));
    root->transform().SetLocalRotation(engine::kIdentity);
    root->SetActive(true);
    Transform* container = root->transform().Find(ContainerName(layer));
    if (!container) {
        engine::Log::Warning(path + " has no piece container " + ContainerName(layer));
        co_return;
    }
    // A piece at local (1, 2, 3) is parked at (15001, 15002, 15003); FlyIn and ShowSavedPieces
    // subtract the same offset to find its place again.
    for (Transform* piece : container->children()) {
        piece->SetLocalPosition(piece->localPosition() + vec3(kPieceParkingOffset));
    }
    // The container is stored before the layer is marked as arrived, and both before the callback,
    // because UseArrivedContainer looks it up in preloadGos.
    preloadGos[layer] = container;
    preloadDict[layer] = true;
    if (callback) callback();
    co_await ReleaseUnusedNextFrame();
}

engine::Routine NormalPlanet::LoadWholeModel(int layer, std::function<void()> callback) {
    auto request = world().resources().LoadAsync(WholePath(layer));
    while (!request->isDone) co_await engine::NextFrame();
    auto prefab = request->As<engine::Prefab>();
    if (!prefab) co_return;
    engine::GameObject* root = world().Instantiate(*prefab, &transform());
    if (!root) co_return;
    root->transform().SetLocalPosition(vec3(0.0f));
    root->transform().SetLocalRotation(engine::kIdentity);
    root->SetActive(true);
    // Overwrites the previous whole model before the callback runs, so a caller that still has to
    // retire the old one must have kept it, as SwapPlanet does.
    planetWhole = &root->transform();
    if (callback) callback();
    co_await ReleaseUnusedNextFrame();
}

void NormalPlanet::FlyIn(Transform& piece) {
    // Read before SetPosition, which overwrites the parked position the target is worked out from.
    const vec3 target = piece.localPosition() - vec3(kPieceParkingOffset);
    piece.SetPosition(transform().position() + RandomUnitVector() * static_cast<float>(radius));
    piece.gameObject().SetActive(true);
    engine::TweenLocalMove(piece, target, 0.6f);
}

void NormalPlanet::FlyRange(int from, int to) {
    if (!planetSeparate) return;  // owed pieces fly in when their model arrives
    // The range excludes `to` and is cut to the children that exist: with 3 pieces shown and 4
    // bought, children 3 to 6 fly in.
    const int end = std::min(to, planetSeparate->childCount());
    for (int i = std::max(from, 0); i < end; ++i) FlyIn(*planetSeparate->GetChild(i));
}

void NormalPlanet::UseArrivedContainer(int layer) {
    planetSeparate = preloadGos[layer];
    if (planetSeparate) planetSeparate->gameObject().SetActive(true);
}

void NormalPlanet::SwapPlanet() {
    const int s = stage;
    if (s > maxStage) return;
    if (s >= 2) {
        // The glow lasts through stage 1. If stage 2 is also the last stage, it is kept.
        if (s == 2 && glowParticle && s < maxStage) {
            glowParticle->gameObject().SetActive(false);
            world().Destroy(&glowParticle->gameObject());
        }
        // Both old models stay visible until the new whole model is placed, so the planet has no
        // gap while loading. They are captured here because planetSeparate and planetWhole are
        // reassigned before or during the load.
        auto oldSeparate = planetSeparate;
        auto oldWhole = planetWhole;
        StartCoroutine(LoadWholeModel(s - 1, [this, oldSeparate, oldWhole, s] {
            RetireModel(oldSeparate, true);
            RetireModel(oldWhole, false);
            OnWholeModelPlaced(s == maxStage);
        }));
        if (s == maxStage) {
            OnCompleteSwapRequested();
            return;
        }
    }
    // Tested with count, since the [] below would insert an entry for a layer that was never
    // requested.
    if (!preloadDict.count(s)) return;
    if (preloadDict[s]) {
        UseArrivedContainer(s);
        return;
    }
    // The remainder of this purchase belongs to the model still on its way: count it now,
    // fly it in on arrival.
    planetSeparate = nullptr;
    isWaitingLoad = true;
    StartCoroutine(WaitingLoadModel(preloadDict, s, [this, s] {
        UseArrivedContainer(s);
        FlyRange(0, curPieceCount);
        isWaitingLoad = false;
    }));
}

void NormalPlanet::AddPieces(int num, bool alreadyAdd) {
    if (!alreadyAdd) grade += num;
    if (stage == 0) {
        const int glowGrades = pieces.empty() ? 10 : pieces[0];
        if (grade <= glowGrades) {
            if (glowParticle) glowParticle->SetLocalScale(vec3(GlowScale(grade)));
            return;
        }
        stage = 1;
        // A large purchase can jump past the last glow grades, so the final size is set outright.
        // With the default formula grade 10 gives 2 * (1 + 3) = 8, the same value.
        if (glowParticle) glowParticle->SetLocalScale(vec3(GlowScaleOnLeaving()));
        SwapPlanet();
        // With 10 glow grades, going from grade 8 to 13 passes on 3 pieces. The flag keeps them
        // from being added to grade twice.
        AddPieces(grade - glowGrades, true);
        return;
    }
    if (stage >= maxStage) {
        FinishLevel(gameObject().name(), planetIndex);
        return;
    }
    // Compared with the total grade, not with the pieces of this layer: if sum is 30 and grade
    // reaches 34, the layer is full and 4 go to the next one.
    const int sum = GradesThroughStage(pieces, stage);
    if (grade < sum) {
        FlyRange(curPieceCount, curPieceCount + num);
        curPieceCount += num;
        PreloadPlanet(stage + 1);
        return;
    }
    if (PlaysLayerEffect() && vfxHelper) {
        // Taken before the stage moves on, so layer 1 uses entry 0; a layer without an entry gets
        // factor 1.
        const size_t effect = static_cast<size_t>(stage - 1);
        const float factor = effect < upgradeFXRadius.size() ? upgradeFXRadius[effect] : 1.0f;
        vfxHelper->PlayUpgradePlanetFx(transform(), factor);
    }
    ++stage;
    // Flies in what is left of the full layer. This has to come before SwapPlanet, which points
    // planetSeparate at the next container.
    FlyRange(curPieceCount, planetSeparate ? planetSeparate->childCount() : 0);
    SwapPlanet();
    curPieceCount = 0;
    if (grade == sum && stage == maxStage) {
        FinishLevel(gameObject().name(), planetIndex);
        return;
    }
    // The layer is reported before the rest of the purchase builds on: a purchase that fills
    // more layers reports each in turn, none read from a stage the rest has moved on.
    DoneLayer(stage, maxStage, true);
    // Also needed when nothing is left over: the call with 0 pieces requests the following layer,
    // or finishes the level at the last stage.
    AddPieces(grade - sum, true);
}
