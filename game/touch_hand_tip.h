#pragma once
// Port: the HUD's hand hint that invites an idle player to tap the screen. The HUD implements
// it; the idle watcher shows and hides the hint through it.
class TouchHandTip {
public:
    virtual ~TouchHandTip() = default;
    virtual void SetTouchHandTipActive(bool /*active*/) {}
};
