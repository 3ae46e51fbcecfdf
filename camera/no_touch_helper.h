#pragma once
// Shows the HUD's hand hint when nobody has touched the screen for a while: first 15 s after
// the scene starts, then 30 s after the hint was last hidden or an ad came back.
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/touch_hand_tip.h"


class NoTouchHelper : public engine::Component {
public:
    int noTouchTime = 0;
    // The HUD (authored); found on the object "Canvas" when it starts unset.
    Port<TouchHandTip> mainCanvasController;

    // An ad was watched: the player is not idle.
    void AdsCallback();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IdleCheck(double firstDelay);
    void RestartIdleCheck(double firstDelay);
    void ShowHint(bool shown);

    engine::RoutineHandle idleCheck_;
};
