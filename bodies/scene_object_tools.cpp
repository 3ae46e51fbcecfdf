/*
 * The name and tag searches share one recursive walk and differ only in the test they pass to it;
 * both return null when nothing matches.
 */
#include "bodies/scene_object_tools.h"

#include <functional>

namespace {

engine::GameObject* FindFirst(engine::GameObject& object, const std::function<bool(const engine::GameObject&)>& matches) {
    if (matches(object)) return &object;
    for (engine::Transform* child : object.transform().children()) {
        // The first match goes straight up and ends the walk, so with children A and B a match
        // deep under A wins over B itself.
        if (engine::GameObject* found = FindFirst(child->gameObject(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

engine::GameObject* SceneObjectTools::FindChildWithName(engine::GameObject& object, std::string_view name) {
    return FindFirst(object, [name](const engine::GameObject& o) { return o.name() == name; });
}

engine::GameObject* SceneObjectTools::FindChildWithTag(engine::GameObject& parent, std::string_view tag) {
    return FindFirst(parent, [tag](const engine::GameObject& o) { return o.tag() == tag; });
}

void SceneObjectTools::SetLayerRecursive(engine::GameObject& parent, int layer) { parent.SetLayerRecursively(layer); }
