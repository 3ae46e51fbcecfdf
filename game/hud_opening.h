#pragma once
// What a HUD opens as it starts, the galaxy's and the single planet's alike: the check-in
// calendar when a claim is due (the calendar runs the welcome-back check itself once its claim
// is paid, so the two never overlap), else the welcome-back check at once.
#include "engine/scene/component.h"

class DailyRewards;
class OfferHud;

class HudOpening {
public:
    HudOpening() = delete;

    static void OpenCheckInView(engine::Component& hud, DailyRewards& daily, OfferHud& rewards);
    // Opens the welcome-back dialog under `hud` when the absence pays at `production` a second.
    static void CheckOfflineMoneyEarning(engine::Component& hud, int production);
    static void ShowMoneyDialog(engine::Component& hud, int moneyCount, int minuteCount);
};
