/*
 * Keeps the contexts in a vector whose back is the top, and turns pushes and pops into calls on
 * their views, looked up by view type. The view being covered or left is told before the one that
 * takes over. A context without a view still takes its place on the stack.
 */
#include "app/context_manager.h"

#include "app/base_view.h"
#include "app/ui_manager.h"
#include "engine/scene/game_object.h"

ContextManager::ContextManager(UIManager& uiManager) : ContextManager(uiManager, std::make_unique<GalaxyViewContext>()) {}

ContextManager::ContextManager(UIManager& uiManager, std::unique_ptr<BaseContext> bottom) : uiManager_(uiManager) {
    if (!bottom) return;
    // Stays 0 for a stack that starts empty, so there the first push already counts as a view
    // above the bottom.
    bottomDepth_ = 1;
    Push(std::move(bottom));
}

BaseView* ContextManager::ViewOf(const BaseContext& context) {
    engine::GameObject* view = uiManager_.GetSingleUI(context.ViewType);
    return view ? view->GetComponent<BaseView>() : nullptr;
}

void ContextManager::Push(std::unique_ptr<BaseContext> nextContext) {
    if (!nextContext) return;
    // Only the map pauses what lies below it; any other view opens over a running one.
    if (nextContext->ViewType == UIType::GalaxyView && !_contextStack.empty()) {
        BaseContext& top = *_contextStack.back();
        if (BaseView* view = ViewOf(top)) view->OnPause(top);
    }
    _contextStack.push_back(std::move(nextContext));
    BaseContext& entered = *_contextStack.back();
    if (BaseView* view = ViewOf(entered)) view->OnEnter(entered);
}

void ContextManager::Pop() {
    if (_contextStack.empty()) return;
    // Moved out before pop_back, so the context outlives OnExit while the stack no longer holds
    // it.
    std::unique_ptr<BaseContext> top = std::move(_contextStack.back());
    _contextStack.pop_back();
    if (BaseView* view = ViewOf(*top)) view->OnExit(*top);
    if (_contextStack.empty()) return;
    BaseContext& below = *_contextStack.back();
    if (BaseView* view = ViewOf(below)) view->OnResume(below);
}

BaseContext* ContextManager::PeekOrNull() const { return _contextStack.empty() ? nullptr : _contextStack.back().get(); }
