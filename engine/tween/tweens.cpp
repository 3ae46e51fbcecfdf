/*
 * Builds tweens from pairs of closures, one reading the start value and one writing the eased
 * value, and hands them to a TweenManager. Transform tweens find the manager through the
 * transform's world, while counters and typing are given one. Each result passes through Bound,
 * which ties it to its target. That binding matters because the transform closures hold the
 * transform by reference: Advance checks the target before calling them.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

TweenManager& TweensOf(Transform& transform) { return transform.gameObject().world().tweens(); }

TweenHandle Bound(TweenHandle handle, const Object& target) {
    handle.SetTarget(target);
    return handle;
}

// Works on a copy, so the other two components pass through unchanged.
vec3 WithAxis(vec3 value, Axis axis, float component) {
    value[static_cast<int>(axis)] = component;
    return value;
}

}  // namespace

TweenHandle TweenMove(Transform& t, vec3 target, float duration) {
    return Bound(TweensOf(t).To<vec3>([&t] { return t.position(); }, [&t](const vec3& v) { t.SetPosition(v); },
                                      target, duration),
                 t);
}

TweenHandle TweenMoveAxis(Transform& t, Axis axis, float target, float duration) {
    const int i = static_cast<int>(axis);
    // The write reads the whole position again each frame and replaces one component, so tweens on
    // different axes can run together without undoing each other.
    return Bound(TweensOf(t).To<float>([&t, i] { return t.position()[i]; },
                                       [&t, axis](const float& v) { t.SetPosition(WithAxis(t.position(), axis, v)); },
                                       target, duration),
                 t);
}

TweenHandle TweenLocalMove(Transform& t, vec3 target, float duration) {
    return Bound(TweensOf(t).To<vec3>([&t] { return t.localPosition(); },
                                      [&t](const vec3& v) { t.SetLocalPosition(v); }, target, duration),
                 t);
}

TweenHandle TweenLocalMoveAxis(Transform& t, Axis axis, float target, float duration) {
    const int i = static_cast<int>(axis);
    // Same scheme as TweenMoveAxis, but both the read and the write use the local position, so the
    // target is in the parent's space.
    return Bound(TweensOf(t).To<float>(
                     [&t, i] { return t.localPosition()[i]; },
                     [&t, axis](const float& v) { t.SetLocalPosition(WithAxis(t.localPosition(), axis, v)); }, target,
                     duration),
                 t);
}

TweenHandle TweenScale(Transform& t, vec3 target, float duration) {
    return Bound(TweensOf(t).To<vec3>([&t] { return t.localScale(); }, [&t](const vec3& v) { t.SetLocalScale(v); },
                                      target, duration),
                 t);
}

TweenHandle TweenScaleAxis(Transform& t, Axis axis, float target, float duration) {
    const int i = static_cast<int>(axis);
    // Only the chosen component is eased; the other two keep whatever scale they have at that
    // frame.
    return Bound(TweensOf(t).To<float>([&t, i] { return t.localScale()[i]; },
                                       [&t, axis](const float& v) { t.SetLocalScale(WithAxis(t.localScale(), axis, v)); },
                                       target, duration),
                 t);
}

TweenHandle TweenRotate(Transform& t, vec3 eulerTarget, float duration) {
    // The angles are eased as plain numbers and the rotation is rebuilt from them each frame. A
    // start read as 350 with a target of 10 therefore turns back through 340 degrees instead of
    // forward through 20.
    return Bound(TweensOf(t).To<vec3>([&t] { return t.eulerAngles(); }, [&t](const vec3& v) { t.SetRotation(Euler(v)); },
                                      eulerTarget, duration),
                 t);
}

TweenHandle TweenLocalRotate(Transform& t, vec3 eulerTarget, float duration) {
    return Bound(TweensOf(t).To<vec3>([&t] { return t.localEulerAngles(); },
                                      [&t](const vec3& v) { t.SetLocalRotation(Euler(v)); }, eulerTarget, duration),
                 t);
}

namespace {
TweenHandle RotateQuaternion(Transform& t, quat target, float duration, bool local) {
    // Shared by both closures: begin fills it when the delay is over and apply reads it on each
    // step. The identity is just a placeholder until then.
    auto start = std::make_shared<quat>(kIdentity);
    auto begin = [&t, start, local](const Tween&) { *start = local ? t.localRotation() : t.rotation(); };
    // The loop number is ignored, so incremental loops repeat the same turn as restarting ones.
    // The relative flag is not read either: target is always the final rotation.
    auto apply = [&t, start, target, local](float eased, int) {
        // slerp takes the shorter way round, so a turn of more than 180 degrees needs the Euler
        // versions.
        const quat value = glm::slerp(*start, target, eased);
        local ? t.SetLocalRotation(value) : t.SetRotation(value);
    };
    return Bound(TweensOf(t).Add(std::make_shared<Tween>(duration, std::move(begin), std::move(apply))), t);
}
}  // namespace

TweenHandle TweenRotateQuaternion(Transform& t, quat target, float duration) {
    return RotateQuaternion(t, target, duration, false);
}

TweenHandle TweenLocalRotateQuaternion(Transform& t, quat target, float duration) {
    return RotateQuaternion(t, target, duration, true);
}

TweenHandle TweenCounter(TweenManager& tweens, const Object& target, int from, int to, float duration,
                         std::function<void(int)> set) {
    auto apply = [from, to, set = std::move(set)](float eased, int) {
        // Widening to double before subtracting keeps far-apart ends from overflowing int.
        // Rounding goes to the nearest number: from 0 to 10 at 0.26 gives 2.6, shown as 3.
        const double value = from + (static_cast<double>(to) - from) * eased;
        set(static_cast<int>(std::lround(value)));
    };
    // No begin hook is needed, since the start is fixed by the caller rather than read from an
    // object.
    return Bound(tweens.Add(std::make_shared<Tween>(duration, nullptr, std::move(apply))), target);
}

TweenHandle TweenTyping(TweenManager& tweens, const Object& target, std::string text, float duration,
                        std::function<void(const std::string&)> set) {
    // Cut only at code point starts so a partly typed text is still valid UTF-8.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have 10 as their top bits. A one-byte letter followed by a two-byte
        // one gives starts 0 and 1.
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) starts.push_back(i);
    }
    // The closing entry lets the full count index the whole text, and gives an empty text one
    // valid entry with a count of 0.
    starts.push_back(text.size());
    const size_t characters = starts.size() - 1;
    auto apply = [text = std::move(text), starts = std::move(starts), characters, set = std::move(set)](float eased,
                                                                                                       int) {
        // The small addition keeps a product that lands just under a whole number from holding
        // back a character. The min below caps the index at the closing entry if eased goes above
        // 1.
        const auto shown = static_cast<size_t>(std::floor(eased * static_cast<float>(characters) + 1e-4f));
        set(text.substr(0, starts[std::min(shown, characters)]));
    };
    return Bound(tweens.Add(std::make_shared<Tween>(duration, nullptr, std::move(apply))), target);
}

}  // namespace engine
