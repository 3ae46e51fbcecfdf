#include "app/view_stack_root.h"

#include "engine/scene/world.h"

void ViewStackRoot::Start() {
    uiManager_ = std::make_unique<UIManager>(world());
    contextManager_ = std::make_unique<ContextManager>(*uiManager_);
    localization_ = std::make_unique<Localization>(world().resources());
}

ViewStackRoot* ViewStackRoot::Find(const engine::World& world) {
    ViewStackRoot* root = world.FindObjectOfType<ViewStackRoot>();
    return root && root->contextManager() ? root : nullptr;
}
