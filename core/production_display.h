#pragma once
// Port: what the production shows on the HUD (balance, production per second, the level bar).
// The HUD on "Canvas" implements it; with no HUD the production runs unseen.
class ProductionDisplay {
public:
    virtual ~ProductionDisplay() = default;
    virtual void ChangeAtomText(int /*atomNum*/) {}
    virtual void ChangeProductSpeedText(int /*product*/) {}
    // The level bar's fill while experience grows.
    virtual void SetLevelProgress(float /*fill*/) {}
    // Experience is full: the bar is full, its group hides and the level-up button shows.
    virtual void ShowLevelUpReady() {}
};
