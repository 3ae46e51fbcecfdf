/*
 * Adds to the balance before looking at the HUD, so a null HUD still pays but plays no effect and
 * never runs `collected`.
 */
#include "rewards/diamond_payout.h"

#include "core/constants.h"
#include "engine/core/ref.h"
#include "game/main_canvas_controller.h"

void PayDiamonds(MainCanvasController* hud, int diamonds, std::function<void()> collected) {
    Constants::AddDiamondCount(diamonds);
    if (!hud) return;
    // The effect ends later, so the HUD is held through a Ref and tested again then.
    engine::Ref<MainCanvasController> owner(hud);
    hud->popups.PlayCollectEffect(HudPopups::DiamondEffect, [owner, after = std::move(collected)] {
        if (owner) owner->UpdateDiamondText();
        if (after) after();
    });
}
