/*
 * Keeps basePlanets, satelliteParents and the camera in step with the system object that stands
 * under "Planets". InitGalaxy has to come first, because it resolves the camera port and fills
 * both lists; InitPlanetModels then hands out the saved grades, moves the camera and starts the
 * satellite placement. Later purchases arrive through AddNewPlane, AddPieceAtIndex and
 * UpgradeSatellite, which address bodies by orbit position and satellites by id.
 */
#include "game/main_game_controller.h"

#include <fmt/format.h>

#include "bodies/satellite_data.h"
#include "bodies/satellite_rotate.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/scene/world.h"
#include "game/shop_list_view.h"
#include "orbits/celestial_orbit.h"

using CelestialMechanics::CelestialOrbit;

void MainGameController::Awake() {
    gameDataManager = gameObject().GetComponent<GameDataManager>();
    mainCanvasController = Port<ProductionDisplay>::OnObject(world(), "Canvas");
    engine::GameObject* canvas = world().Find("Canvas");
    if (!shopListView && canvas) shopListView = canvas->GetComponentInChildren<ShopListView>(true);
}

// Entry i of basePlanets belongs to the i-th child of the system. An orbit without a body still
// adds a null entry, since skipping it would shift the index of those after it.
void MainGameController::TakeBodiesFrom(engine::Transform& system) {
    planetsTrans = &system;
    basePlanets.clear();
    std::vector<engine::Transform*> orbitObjects;
    std::vector<CelestialOrbit*> orbits;
    for (engine::Transform* orbitObject : system.children()) {
        engine::Transform* body = orbitObject->GetChild(0);
        basePlanets.emplace_back(body ? body->gameObject().GetComponent<BasePlanetScript>() : nullptr);
        orbitObjects.push_back(orbitObject);
        orbits.push_back(orbitObject->gameObject().GetComponent<CelestialOrbit>());
    }
    mainCameraScript->SetGalaxyBodies(orbitObjects, orbits);
    mainCameraScript->SetOrbitTarget(system.GetChild(0));
    sateOrbitScript = system.gameObject().GetComponent<SateOrbitScript>();
    satelliteParents = sateOrbitScript ? sateOrbitScript->satelliteParents : std::vector<engine::Ref<engine::Transform>>{};
}

void MainGameController::InitGalaxy() {
    // Called from the production's Start, when every component of the scene is awake.
    mainCameraScript = Port<PlanetViewer>::InScene(world());
    const int g = GameData::GetCurrentGalaxyIndex();
    // Galaxy 1, or a lower index, uses the system and background already in the scene; from 2 on
    // both come from prefabs.
    if (g <= 1) {
        if (engine::Transform* system = transform().Find("Planets")) TakeBodiesFrom(*system);
        return;
    }
    if (engine::Transform* old = transform().Find("Planets")) {
        // The old object stays in place for the rest of the frame, so it gives up its name first;
        // otherwise a lookup of "Planets" could still find it.
        old->gameObject().SetName("Planets (replaced)");  // gone at the end of the frame
        world().Destroy(&old->gameObject());
    }
    if (engine::GameObject* system = world().Instantiate(fmt::format("Planets/Planets_{0}", g), &transform())) {
        // AddNewPlane looks the system up by this name, not through planetsTrans.
        system->SetName("Planets");
        TakeBodiesFrom(system->transform());
    }
    if (engine::Transform* background = transform().Find("Background_1")) background->gameObject().SetActive(false);
    world().Instantiate("Prefabs/Background/Background_" + std::to_string(g), &transform());
}

BasePlanetScript* MainGameController::BodyAt(int index) const {
    if (index < 0 || index >= static_cast<int>(basePlanets.size())) return nullptr;
    return basePlanets[static_cast<size_t>(index)].get();
}

void MainGameController::ShowBody(int index) {
    BasePlanetScript* body = BodyAt(index);
    if (!body) return;
    body->gameObject().SetActive(true);
    if (engine::Transform* orbit = body->transform().parent()) orbit->gameObject().SetActive(true);
}

// planetList[i] belongs to body i, and the last entry decides where the camera goes: five planets
// show bodies 0 to 4 and move the view to planet 4.
void MainGameController::InitPlanetModels(const std::vector<PlanetData>& planetList) {
    for (size_t i = 0; i < planetList.size(); ++i) {
        BasePlanetScript* body = BodyAt(static_cast<int>(i));
        if (!body) continue;
        body->InitData(planetList[i].grade, planetList[i].Name);
        ShowBody(static_cast<int>(i));
    }
    mainCameraScript->ShowPlanetView(static_cast<int>(planetList.size()) - 1, false);
    InitPlanetSatellites();
}

void MainGameController::InitPlanetSatellites() {
    StartCoroutine(PlaceSatellites(SatelliteData::GetAllUnlockSates(GameData::GetCurrentGalaxyIndex(), world().resources())));
}

// Takes the list by value because the routine outlives the call: a reference to the temporary
// passed in would dangle after the first NextFrame.
engine::Routine MainGameController::PlaceSatellites(std::vector<SateData> sateDatas) {
    for (const SateData& sate : sateDatas) {
        UpgradeSatellite(sate);
        co_await engine::NextFrame();
    }
}

// The slot's active flag doubles as the mark that its satellite exists. A failed Instantiate
// leaves it inactive, so a later call tries again, while a call for a placed satellite goes
// straight to its parts.
void MainGameController::UpgradeSatellite(const SateData& sateData) {
    if (sateData.id < 0 || sateData.id >= static_cast<int>(satelliteParents.size())) return;
    engine::Transform* slot = satelliteParents[static_cast<size_t>(sateData.id)].get();
    if (!slot) return;
    if (!slot->gameObject().activeSelf()) {
        const std::string path = fmt::format("Prefabs/Satellite/{0}/{1}", GameData::GetCurrentGalaxyIndex(), sateData.name);
        if (!world().Instantiate(path, slot)) return;
        slot->gameObject().SetActive(true);
        if (auto* spin = slot->gameObject().GetComponent<SatelliteRotate>()) spin->SetEnabled(true);
    }
    // An available satellite shows only its faint root until it is bought.
    if (engine::Transform* satellite = slot->GetChild(0)) {
        for (engine::Transform* part : satellite->children()) part->gameObject().SetActive(sateData.level > 0);
    }
}

// Reads the body from the hierarchy again and pads the list when it is short: with 3 entries and
// index 5 it grows to 6, leaving 3 and 4 null.
void MainGameController::AddNewPlane(int index) {
    if (engine::Transform* system = transform().Find("Planets")) {
        if (engine::Transform* orbit = system->GetChild(index)) {
            engine::Transform* body = orbit->GetChild(0);
            if (index >= static_cast<int>(basePlanets.size())) basePlanets.resize(static_cast<size_t>(index) + 1);
            basePlanets[static_cast<size_t>(index)] = body ? body->gameObject().GetComponent<BasePlanetScript>() : nullptr;
        }
    }
    ShowBody(index);
    mainCameraScript->ShowPlanetView(index, true);
}

// The speed text is refreshed from the production even when no body stands at the index.
void MainGameController::AddPieceAtIndex(int _index, int _increaseNum) {
    if (BasePlanetScript* body = BodyAt(_index)) body->AddPieces(_increaseNum, false);
    if (gameDataManager) mainCanvasController->ChangeProductSpeedText(gameDataManager->GetAllAtomProduct());
}

void MainGameController::RefreshListData() {
    if (shopListView) shopListView->RefreshData();
}

bool MainGameController::IsBodyWaitingLoad(int index) const {
    const BasePlanetScript* body = BodyAt(index);
    return body && body->isWaitingLoad;
}
