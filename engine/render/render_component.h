#pragma once
// Base of what the renderer looks for while walking the scene: one cast per component tells
// whether it draws (or lights, or looks) and which kind it is.
#include "engine/scene/component.h"

namespace engine {

enum class RenderKind { Mesh, Line, Particles, Billboard, Camera, Light };

class RenderComponent : public Component {
public:
    explicit RenderComponent(RenderKind kind) : kind_(kind) { SetReceivesFrameUpdates(false); }
    RenderKind renderKind() const { return kind_; }

private:
    RenderKind kind_;
};

}  // namespace engine
