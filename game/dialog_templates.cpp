/*
 * Hands the resources a builder function for each of five view paths. The builders are passed
 * along here, not called, so a view takes shape only when its path is put to use.
 */
#include "game/dialog_templates.h"

#include "engine/resources/resources.h"
#include "game/collect_effect_script.h"
#include "game/conversion_view.h"
#include "game/level_up_view.h"
#include "game/offline_money_view.h"
#include "game/up_satellite_view.h"

void RegisterDialogTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(CollectEffectScript::TemplatePath, BuildCollectEffectView);
    resources.RegisterTemplate(LevelUpView::TemplatePath, LevelUpView::Build);
    resources.RegisterTemplate(ConversionView::TemplatePath, ConversionView::Build);
    resources.RegisterTemplate(OfflineMoneyView::TemplatePath, OfflineMoneyView::Build);
    resources.RegisterTemplate(UpSatelliteView::TemplatePath, UpSatelliteView::Build);
}
