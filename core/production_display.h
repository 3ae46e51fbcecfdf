#pragma once
// What the production shows on the HUD: balance, production per second and the level bar.
// The HUD implements it; with no HUD in the scene the production simply runs unseen.
class ProductionDisplay {
public:
    virtual ~ProductionDisplay() = default;
    virtual void ChangeAtomText(int atomNum) = 0;
    virtual void ChangeProductSpeedText(int product) = 0;
    // The level bar's fill while experience grows.
    virtual void SetLevelProgress(float fill) = 0;
    // Experience is full: the bar is full, its group hides and the level-up button shows.
    virtual void ShowLevelUpReady() = 0;
};
