#pragma once
// Answers the HUD's DailyRewards port from "MainContainer": the check-in calendar is due when
// the login-day rules say so, and the red point of the wheel button follows the main wheel's
// free spin.
#include "engine/scene/component.h"
#include "game/hud_ports.h"

class DailyRewardsKeeper : public engine::Component, public DailyRewards {
public:
    bool IsCheckInDue() override;
    int FreePrizeSeconds() override;
};
