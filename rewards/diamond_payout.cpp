/*
 * Pays diamonds by changing the stored count before the effect starts; the effect's callback
 * redraws the balance, then runs the caller's step if one was given.
 */
#include "rewards/diamond_payout.h"

#include "core/constants.h"

void PayDiamonds(const Port<OfferHud>& hud, int diamonds, std::function<void()> collected) {
    Constants::AddDiamondCount(diamonds);
    hud->PlayCollectEffect(1, [hud, after = std::move(collected)] {
        hud->RefreshDiamond();
        if (after) after();
    });
}
