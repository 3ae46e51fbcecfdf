#pragma once
// Walks every object that is active in the hierarchy, parents before children, roots in
// creation order. Renderers, physics and audio find their components this way each frame.
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

template <typename Visit>
void ForEachActiveObjectBelow(GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return;
    visit(object);
    for (Transform* child : object.transform().children()) ForEachActiveObjectBelow(child->gameObject(), visit);
}

template <typename Visit>
void ForEachActiveObject(const World& world, Visit visit) {
    for (GameObject* root : world.RootObjects()) ForEachActiveObjectBelow(*root, visit);
}

// Every active and enabled component of type T, in walk order.
template <typename T, typename Visit>
void ForEachActiveComponent(const World& world, Visit visit) {
    ForEachActiveObject(world, [&visit](GameObject& object) {
        for (const auto& component : object.components()) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->isActiveAndEnabled()) visit(*match);
        }
    });
}

}  // namespace engine
