#pragma once
// A scroll view: sits on the viewport (with a RectMask2D and a graphic that takes touches)
// and moves its `content` child by drags. After a drag the content glides on (inertia) and,
// when elastic, springs back inside the viewport. Runs on real time, so it scrolls while the
// game clock stands still.
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float wheelStep = 150.0f;         // viewport units one wheel notch scrolls
    // Called with the new content position whenever the content moves.
    std::vector<std::function<void(vec2)>> onValueChanged;

    // The content's anchored position (viewport units).
    vec2 contentPosition() const;
    void SetContentPosition(vec2 position);
    // 0 at the bottom / left end, 1 at the top / right end.
    vec2 normalizedPosition() const;
    void SetNormalizedPosition(vec2 position);
    vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    void StopMovement();
    // Glides the content to a position (viewport units) on real time.
    TweenHandle SmoothScrollTo(vec2 position, float duration);
    // The move that brings the content back inside its bounds (zero when it is inside).
    vec2 Correction() const;
    // Viewport units per screen pixel.
    vec2 UnitsPerPixel() const;
    // Wheel notches (up positive): moves the content back towards its start by
    // `wheelStep` units a notch, and no further than its ends.
    void Scroll(float notches);

    void OnBeginDrag(vec2 screenPosition) override;
    void OnDrag(vec2 screenDelta) override;
    void OnEndDrag(vec2 screenPosition) override;

protected:
    void LateUpdate() override;

private:
    vec2 AxisMask() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    void Glide(float dt);

    vec2 velocity_{0.0f};
    vec2 lastPosition_{0.0f};
    bool dragging_ = false;
    TweenHandle glideTween_;
};

}  // namespace engine
