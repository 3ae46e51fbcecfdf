#include "app/view_stack_root.h"

#include "engine/scene/world.h"

void ViewStackRoot::Start() {
    uiManager_ = std::make_unique<UIManager>(world(), !overHud);
    contextManager_ = overHud ? std::make_unique<ContextManager>(*uiManager_, nullptr)
                              : std::make_unique<ContextManager>(*uiManager_);
    // The game's own screens look their texts up through MyLanguageHelper; only the map's
    // framework keeps its table.
    if (!overHud) localization_ = std::make_unique<Localization>(world().resources());
}

ViewStackRoot* ViewStackRoot::Find(const engine::World& world) {
    ViewStackRoot* root = world.FindObjectOfType<ViewStackRoot>();
    return root && root->contextManager() ? root : nullptr;
}
