#pragma once
// The reduced recogniser: only touch down and touch up of the first finger on the 3D view.
#include "camera/touch_event.h"
#include "camera/touch_recogniser.h"

class GlobalTouchManager2 : public ModelTouchRecogniser {
public:
    static inline TouchEvent<> TouchDownEvent;
    static inline TouchEvent<> TouchUpEvent;

    static GlobalTouchManager2* GetInstance() { return instance.get(); }

protected:
    void Awake() override { instance = this; }
    void Update() override;
    void OnDisable() override { TouchUpEvent.Invoke(); }
    void OnDestroy() override;

private:
    static inline engine::Ref<GlobalTouchManager2> instance;
};
