#pragma once
// Full-screen views by kind: each is made from its template under the scene's "Canvas" the
// first time it is asked for, and kept until it is destroyed (by the framework or with the
// scene, after which it is made again).
#include <map>

#include "app/ui_type.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

class UIManager {
public:
    // Clears the canvas: whatever it holds now is destroyed, so the stack's views are alone on it.
    // Over a scene's own HUD (`clearCanvas` false) the canvas keeps what it holds.
    explicit UIManager(engine::World& world, bool clearCanvas = true);

    // Null when the kind has no template (or the scene has no canvas).
    engine::GameObject* GetSingleUI(const UIType& uiType);
    void DestroySingleUI(const UIType& uiType);

private:
    engine::World& world_;
    std::map<UIType, engine::Ref<engine::GameObject>> _UIDict;
    engine::Ref<engine::Transform> _canvas;
};
