#pragma once
// Lookups and settings over a branch of scene objects. The searches go depth first in child
// order, the object itself first, hidden objects included.
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

class SceneObjectTools {
public:
    static engine::GameObject* FindChildWithName(engine::GameObject& object, std::string_view name);
    static engine::GameObject* FindChildWithTag(engine::GameObject& parent, std::string_view tag);
    static void SetLayerRecursive(engine::GameObject& parent, int layer);

    // The component of kind T of each direct child that has one, in child order.
    template <typename T>
    static std::vector<T*> GetComponentsInDirectChildren(engine::GameObject& object) {
        std::vector<T*> found;
        for (engine::Transform* child : object.transform().children()) {
            if (T* component = child->gameObject().GetComponent<T>()) found.push_back(component);
        }
        return found;
    }
};
