#pragma once
// A component that takes drags (scroll views). The UI routes a touch that starts over one of
// its graphics and moves past the drag threshold to it; a button pressed by that touch lets go
// without clicking. Positions and deltas are screen pixels.
#include "engine/scene/math.h"

namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(vec2 screenPosition) = 0;
    virtual void OnDrag(vec2 screenDelta) = 0;
    virtual void OnEndDrag(vec2 screenPosition) = 0;
};

}  // namespace engine
