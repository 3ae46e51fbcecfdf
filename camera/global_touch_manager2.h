#pragma once
// The reduced recogniser: only touch down and touch up of the first finger on the 3D view.
#include "camera/touch_event.h"
#include "camera/touch_recogniser.h"

class GlobalTouchManager2 : public SingleRecogniser<GlobalTouchManager2, ModelTouchRecogniser> {
public:
    static inline TouchEvent<> TouchDownEvent;
    static inline TouchEvent<> TouchUpEvent;

protected:
    void Update() override;
};
