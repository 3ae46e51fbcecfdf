/*
 * Turns each view-stack event into an animator trigger spelled like its handler; without an
 * animator the event does nothing, and the context is not used.
 */
#include "app/base_view.h"

#include "engine/scene/world.h"

void BaseView::DestroySelf() { world().Destroy(&gameObject()); }

void AnimateView::OnEnter(BaseContext&) { Trigger("OnEnter"); }
void AnimateView::OnExit(BaseContext&) { Trigger("OnExit"); }
void AnimateView::OnPause(BaseContext&) { Trigger("OnPause"); }
void AnimateView::OnResume(BaseContext&) { Trigger("OnResume"); }

void AnimateView::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}
