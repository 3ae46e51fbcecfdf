/*
 * Redraws the planet's model and the part rows from the data manager's record, at the start and
 * after a raised grade. The production's routine also refreshes the rows alone after each payment.
 */
#include "progression/sp_game_controller.h"

#include "engine/scene/world.h"
#include "progression/sp_canvas_controller.h"
#include "progression/sp_data_manager.h"
#include "progression/sp_part_list.h"
#include "progression/sp_planet_model.h"

void SPGameController::Awake() {
    if (!gameDataManager) gameDataManager = gameObject().GetComponent<SPDataManager>();
    if (engine::GameObject* canvas = world().Find("Canvas"); canvas && !mainCanvasController) {
        mainCanvasController = canvas->GetComponent<SPCanvasController>();
    }
}

void SPGameController::Start() {
    ShowPlanet();
    RefreshListData();
}

// Neither argument is needed: the grade is already raised when UpdatePlanetGradeAt calls this, and
// everything shown is taken anew from the record.
void SPGameController::AddPieceAtIndex(int /*index*/, int /*increaseNum*/) {
    if (!gameDataManager) return;
    if (mainCanvasController) mainCanvasController->ChangeProductSpeedText(gameDataManager->GetAllAtomProduct());
    ShowPlanet();
    RefreshListData();
}

void SPGameController::RefreshListData() {
    if (shopListView && gameDataManager) shopListView->Refresh(*gameDataManager);
}

void SPGameController::ShowPlanet() {
    if (planetModel && gameDataManager) planetModel->Show(gameDataManager->spEntity.grades);
}
