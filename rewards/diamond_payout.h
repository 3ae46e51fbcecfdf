#pragma once
// How the check-in and the wheels pay diamonds: credited at once, so nothing is lost if the
// screen goes, then flown to the balance by the HUD's collect effect; when they land the HUD
// redraws its diamonds and `collected` runs.
#include <functional>

#include "core/port.h"
#include "game/offer_hud.h"

void PayDiamonds(const Port<OfferHud>& hud, int diamonds, std::function<void()> collected);
