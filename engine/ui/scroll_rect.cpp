/*
 * Moves the content's anchored position in answer to drags, the wheel, tweens and its own glide,
 * all through SetContentPosition so that handlers hear of each change. Correction measures how far
 * the content has left its bounds; elastic views spring back by it and clamped ones apply it at
 * once. A drag, a wheel step and a new smooth scroll each call StopMovement first, so that an
 * older movement does not compete. LateUpdate samples the velocity during a drag, stands aside for
 * an active tween, and otherwise runs Glide.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1.0f;  // viewport units per second

}  // namespace

vec2 ScrollRect::contentPosition() const { return content ? content->anchoredPosition : vec2(0.0f); }

void ScrollRect::SetContentPosition(vec2 position) {
    // Setting the same position again stays silent, so code that corrects by zero does not call
    // the handlers.
    if (!content || content->anchoredPosition == position) return;
    content->anchoredPosition = position;
    // The loop runs over a copy because a handler may add or remove handlers, which would
    // invalidate iterators into the member.
    const auto handlers = onValueChanged;
    for (const auto& handler : handlers) {
        if (handler) handler(position);
    }
}

vec2 ScrollRect::Correction() const {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!content || !viewport || movementType == MovementType::Unrestricted) return vec2(0.0f);
    // LocalRect places a child in its parent's own coordinates, so for content under the viewport
    // the edges of both rects compare directly.
    const UiRect view = viewport->LocalRect();
    const UiRect inner = content->LocalRect();
    vec2 correction(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (inner.size()[axis] <= view.size()[axis]) {
            // Short content rests at the top (vertical) or the left (horizontal).
            correction[axis] = axis == 1 ? view.max.y - inner.max.y : view.min.x - inner.min.x;
        } else if (inner.max[axis] < view.max[axis]) {
            // The top or right edge has come inside the view and left a gap. With a view of 0..300
            // and content of -750..250, the move is +50.
            correction[axis] = view.max[axis] - inner.max[axis];
        } else if (inner.min[axis] > view.min[axis]) {
            correction[axis] = view.min[axis] - inner.min[axis];
        }
    }
    return correction * AxisMask();
}

vec2 ScrollRect::normalizedPosition() const {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!content || !viewport) return vec2(0.0f);
    const UiRect view = viewport->LocalRect();
    const UiRect inner = content->LocalRect();
    vec2 normalized(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = inner.size()[axis] - view.size()[axis];
        // With 700 units of room and the content's bottom 350 below the view's, this gives 0.5.
        // Without room it reports the top or the left, where short content rests.
        normalized[axis] = room > 0.0f ? (view.min[axis] - inner.min[axis]) / room : (axis == 1 ? 1.0f : 0.0f);
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(vec2 position) {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!content || !viewport) return;
    const UiRect view = viewport->LocalRect();
    const UiRect inner = content->LocalRect();
    vec2 target = contentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = inner.size()[axis] - view.size()[axis];
        if (room <= 0.0f || AxisMask()[axis] == 0.0f) continue;
        const float wantedMin = view.min[axis] - position[axis] * room;
        // Adds the shift that the rect needs rather than assigning an edge, since the anchored
        // position is measured from the anchors and pivot.
        target[axis] += wantedMin - inner.min[axis];
    }
    SetContentPosition(target);
}

vec2 ScrollRect::UnitsPerPixel() const {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!viewport) return vec2(1.0f);
    const vec2 local = viewport->LocalRect().size();
    const vec2 screen = viewport->ScreenRect().size();
    // A viewport 540 units wide that covers 270 pixels gives 2. An empty screen size falls back to
    // 1 instead of dividing by zero.
    return {screen.x > 0.0f ? local.x / screen.x : 1.0f, screen.y > 0.0f ? local.y / screen.y : 1.0f};
}

void ScrollRect::StopMovement() {
    velocity_ = vec2(0.0f);
    glideTween_.Kill();
}

TweenHandle ScrollRect::SmoothScrollTo(vec2 position, float duration) {
    StopMovement();
    // The target is not held to the bounds here; a view left outside them is brought back by Glide
    // once the tween ends, unless it is unrestricted.
    glideTween_ = world().tweens().To<vec2>([this] { return contentPosition(); },
                                            [this](const vec2& p) { SetContentPosition(p); }, position, duration);
    glideTween_.SetUnscaled().SetTarget(*this);
    return glideTween_;
}

void ScrollRect::Scroll(float notches) {
    if (!content || notches == 0.0f) return;
    StopMovement();
    const vec2 before = Correction();
    // The signs differ because the start is the top or the left: a notch up lowers y and raises x.
    SetContentPosition(contentPosition() + vec2(notches, -notches) * wheelStep * AxisMask());
    // The wheel stops at the ends; a view already past one springs back as it would.
    const vec2 after = Correction();
    vec2 clamp(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // Only an overshoot made by this step is taken back. From 40 units off the start, a notch
        // of 150 goes 110 too far and returns to the start; a view that was already outside is
        // left to Glide.
        if (before[axis] == 0.0f && after[axis] != 0.0f) clamp[axis] = after[axis];
    }
    if (movementType != MovementType::Unrestricted) SetContentPosition(contentPosition() + clamp);
}

void ScrollRect::OnBeginDrag(vec2 /*screenPosition*/) {
    StopMovement();
    dragging_ = true;
    // The first velocity sample measures from here, not from where an earlier drag ended.
    lastPosition_ = contentPosition();
}

void ScrollRect::OnDrag(vec2 screenDelta) {
    if (!content) return;
    vec2 delta = screenDelta * UnitsPerPixel() * AxisMask();
    // Measured before the move, so the drag that crosses an end counts in full and halving begins
    // with the next one.
    const vec2 before = Correction();
    // Past the ends an elastic view follows the finger at half speed.
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (before[axis] != 0.0f) delta[axis] *= 0.5f;
        }
    }
    SetContentPosition(contentPosition() + delta);
    if (movementType == MovementType::Clamped) SetContentPosition(contentPosition() + Correction());
}

// The velocity stays as last sampled, and Glide carries on from it.
void ScrollRect::OnEndDrag(vec2 /*screenPosition*/) { dragging_ = false; }

void ScrollRect::Glide(float dt) {
    const vec2 correction = Correction();
    // A view at rest inside its bounds stays where it is.
    if (velocity_ == vec2(0.0f) && correction == vec2(0.0f)) return;
    vec2 position = contentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && correction[axis] != 0.0f) {
            // Spring back; snap once it is within half a unit.
            const float pull = 1.0f - std::exp(-dt * 3.0f / std::max(elasticity, 1e-3f));
            // The exponential pull makes the spring independent of frame rate: elasticity 0.1
            // closes about 39% of the gap in a 1/60 s frame and about 95% in 0.1 s. It would never
            // quite arrive, hence the snap.
            position[axis] += std::abs(correction[axis]) < 0.5f ? correction[axis] : correction[axis] * pull;
            velocity_[axis] = 0.0f;
            continue;
        }
        if (!inertia) {
            velocity_[axis] = 0.0f;
            continue;
        }
        // Raising the rate to dt gives the same slowdown at any frame rate: two half-second frames
        // at 0.135 each keep about 0.367, together 0.135.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        // Decay alone only nears zero; the cutoff lets the early return above take effect.
        if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
    }
    SetContentPosition(position);
    if (movementType == MovementType::Clamped) {
        const vec2 clamp = Correction();
        for (int axis = 0; axis < 2; ++axis) {
            // Speed into an end is dropped, or the content would push against it on each later
            // frame.
            if (clamp[axis] != 0.0f) velocity_[axis] = 0.0f;
        }
        SetContentPosition(contentPosition() + clamp);
    }
}

void ScrollRect::LateUpdate() {
    const float dt = world().clock().unscaledDeltaTime();
    // The velocity sample below divides by dt.
    if (dt <= 0.0f) return;
    if (dragging_) {
        // The release speed is the finger's recent speed, smoothed over a few frames.
        const vec2 now = contentPosition();
        // The weight is about 0.17 in a 1/60 s frame and reaches 1 at 0.1 s. A finger held still
        // before release lets the speed fade, so the content does not fly off.
        velocity_ = glm::mix(velocity_, (now - lastPosition_) / dt, std::min(1.0f, dt * 10.0f));
        lastPosition_ = now;
        return;
    }
    // The tween sets the position itself; Glide would pull against it.
    if (glideTween_.isActive()) return;
    Glide(dt);
}

}  // namespace engine
