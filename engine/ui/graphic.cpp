/*
 * Builds colour and alpha tweens that write straight into the graphic's colour.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace engine {

TweenHandle Graphic::TweenColor(vec4 target, float duration) {
    // Writes all four components, so it competes with a TweenFade running at the same time.
    auto handle = world().tweens().To<vec4>([this] { return color; }, [this](const vec4& v) { color = v; }, target,
                                            duration);
    handle.SetTarget(*this);
    return handle;
}

TweenHandle Graphic::TweenFade(float alpha, float duration) {
    // Touches alpha alone, leaving the other components free to change meanwhile.
    auto handle = world().tweens().To<float>([this] { return color.a; }, [this](const float& v) { color.a = v; }, alpha,
                                             duration);
    handle.SetTarget(*this);
    return handle;
}

}  // namespace engine
