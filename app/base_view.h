#pragma once
// The component on the root of a full-screen view: the view stack tells it when it is entered,
// left, paused and resumed. An animated view plays the animator trigger of the same name, and
// its animations react to those triggers.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/animator.h"

class BaseContext;

class BaseView : public engine::Component {
public:
    virtual void OnEnter(BaseContext& /*context*/) {}
    virtual void OnExit(BaseContext& /*context*/) {}
    virtual void OnPause(BaseContext& /*context*/) {}
    virtual void OnResume(BaseContext& /*context*/) {}
    void DestroySelf();
};

class AnimateView : public BaseView {
public:
    engine::Ref<engine::Animator> _animator;

    void OnEnter(BaseContext& context) override;
    void OnExit(BaseContext& context) override;
    void OnPause(BaseContext& context) override;
    void OnResume(BaseContext& context) override;

private:
    void Trigger(const char* name);
};
