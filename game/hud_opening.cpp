/*
 * Decides what greets the player at start, and turns an absence that pays into a dialog parented
 * to the HUD. The amounts reach the dialog through a callback from the earnings check.
 */
#include "game/hud_opening.h"

#include "core/offline_money_util.h"
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "game/hud_ports.h"
#include "game/offer_hud.h"

void HudOpening::OpenCheckInView(engine::Component& hud, DailyRewards& daily, OfferHud& rewards) {
    if (daily.IsCheckInDue()) {
        hud.world().Instantiate("Views/Main/CheckInView", &hud.transform());
    } else {
        rewards.CheckOfflineMoneyEarning();
    }
}

void HudOpening::CheckOfflineMoneyEarning(engine::Component& hud, int production) {
    // Should the callback run after the HUD is gone, the Ref tests false and no dialog opens; a
    // captured `hud` reference would dangle.
    engine::Ref<engine::Component> owner(&hud);
    OfflineMoneyUtil::CheckOfflineMoneyEarning(production, [owner](int moneyCount, int minuteCount) {
        if (owner) ShowMoneyDialog(*owner, moneyCount, minuteCount);
    });
}

void HudOpening::ShowMoneyDialog(engine::Component& hud, int moneyCount, int minuteCount) {
    engine::GameObject* dialog = hud.world().Instantiate("Views/Main/OfflineMoneyView", &hud.transform());
    Port<MoneyDialog>::On(dialog)->RefreshMoneyText(moneyCount, minuteCount);
}
