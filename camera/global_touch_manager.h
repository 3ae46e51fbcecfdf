#pragma once
// The scene's gesture recogniser for the 3D view: reads the first touch every frame and raises
// touch down, move and up, and single or double taps, to the components that subscribed while
// they are enabled. Touches on the user interface are not its business.
#include "camera/touch_event.h"
#include "camera/touch_recogniser.h"

class GlobalTouchManager : public SingleRecogniser<GlobalTouchManager, ModelTouchRecogniser> {
public:
    static inline TouchEvent<engine::vec3> TouchDownEvent;   // screen position
    static inline TouchEvent<> TouchUpEvent;
    static inline TouchEvent<engine::vec3> TouchMoveEvent;   // direction of the move
    static inline TouchEvent<engine::vec3> SingleTapEvent;   // screen position
    static inline TouchEvent<engine::vec3> DoubleTapEvent;   // screen position

    // The double-tap window opens this long after a tap ends and closes at the second value.
    float _maxTimeToClick = 0.6f;
    float _minTimeToClick = 0.05f;
    // The open window, as absolute game times.
    float _minCurrentTime = 0.0f;
    float _maxCurrentTime = 0.0f;

    // Run once at every touch end: true for the second tap of a pair.
    bool IsDoubleClick();

protected:
    void Update() override;
};
