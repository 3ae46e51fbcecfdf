/*
 * Keeps one view per UIType in a map of Refs, creating it under the canvas found at construction.
 * The canvas is looked up only once, so without one then, GetSingleUI makes no views.
 */
#include "app/ui_manager.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

UIManager::UIManager(engine::World& world, bool clearCanvas) : world_(world) {
    engine::GameObject* canvas = world.Find("Canvas");
    if (!canvas) return;
    _canvas = &canvas->transform();
    if (!clearCanvas) return;
    for (engine::Transform* child : canvas->transform().children()) world.Destroy(&child->gameObject());
}

engine::GameObject* UIManager::GetSingleUI(const UIType& uiType) {
    // An entry whose view has since been destroyed tests false and falls through to be made again.
    if (auto it = _UIDict.find(uiType); it != _UIDict.end() && it->second) return it->second.get();
    if (!_canvas) return nullptr;
    engine::GameObject* view = world_.Instantiate(uiType.Path(), _canvas.get());
    if (!view) return nullptr;
    view->SetName(uiType.Name());
    // Must overwrite: a plain insert would keep the dead entry for this kind.
    _UIDict.insert_or_assign(uiType, engine::Ref<engine::GameObject>(view));
    return view;
}

void UIManager::DestroySingleUI(const UIType& uiType) {
    auto it = _UIDict.find(uiType);
    if (it == _UIDict.end()) return;
    if (it->second) world_.Destroy(it->second.get());
    _UIDict.erase(it);
}
