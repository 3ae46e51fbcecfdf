#include "app/stacked_view.h"

#include <utility>

#include "app/look.h"
#include "app/ui_factory.h"
#include "app/view_stack_root.h"
#include "engine/ui/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

engine::GameObject& StackedView::CreateDimmedRoot(engine::World& world, const char* name) {
    engine::GameObject& root = world.CreateObject(name);
    root.AddComponent<engine::RectTransform>()->Stretch(0.0f);
    UiFactory::AddDim(root);
    return root;
}

void StackedView::AddEnterExitAnimations() {
    auto* animator = gameObject().AddComponent<engine::Animator>();
    animator->AddTrigger("OnEnter", engine::Animator::PopIn(0.25f, 0.3f));
    animator->AddTrigger("OnExit", engine::Animator::ScaleTo(0.0f, ExitSeconds));
    _animator = animator;
}

void StackedView::SetTrigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void StackedView::OnEnter(BaseContext& context) {
    // A cached view comes back from hiding, even in the middle of its exit.
    StopCoroutine(hideRoutine_);
    gameObject().SetActive(true);
    AnimateView::OnEnter(context);
    TakePopFrom(context);
}

void StackedView::OnExit(BaseContext& context) {
    AnimateView::OnExit(context);
    StopCoroutine(hideRoutine_);
    hideRoutine_ = StartCoroutine(HideAfterExit());
}

void StackedView::OnPause(BaseContext&) { SetTrigger("OnExit"); }
void StackedView::OnResume(BaseContext&) { SetTrigger("OnEnter"); }

void StackedView::TakePopFrom(BaseContext& context) {
    popViewStack = nullptr;
    ViewStackRoot* root = ViewStackRoot::Find(world());
    // Only the stack that has just entered this view may be popped by it.
    if (!root || root->contextManager()->PeekOrNull() != &context) return;
    const engine::Ref<ViewStackRoot> stack(root);
    popViewStack = [stack] {
        if (stack) stack->contextManager()->Pop();
    };
}

engine::Routine StackedView::HideAfterExit() {
    co_await engine::WaitForSeconds(ExitSeconds);
    gameObject().SetActive(false);
}

void StackedView::PopOrHide() {
    if (!popViewStack) {
        gameObject().SetActive(false);
        return;
    }
    // Once only: a second click during the exit animation must not pop the view beneath.
    const std::function<void()> pop = std::exchange(popViewStack, nullptr);
    pop();
}
