#pragma once
// A view pushed over the bottom of a view stack (the map's settings, the game's statistics).
// It shows when entered, plays its exit and then hides, staying cached for the next push; it
// pauses and resumes with its exit and enter animations. Its close pops the stack that entered
// it, once (`popViewStack`; with none, as when the view is laid over a scene on its own, it
// just hides).
#include <functional>

#include "app/base_view.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class StackedView : public AnimateView {
public:
    // The length of the exit animation, after which the view hides.
    static constexpr float ExitSeconds = 0.2f;

    std::function<void()> popViewStack;

    // The root of a stacked view's template: the whole screen, dimming what lies beneath.
    static engine::GameObject& CreateDimmedRoot(engine::World& world, const char* name);
    // Pops in when entered, shrinks away when left (ExitSeconds).
    void AddEnterExitAnimations();

    void OnEnter(BaseContext& context) override;
    void OnExit(BaseContext& context) override;
    void OnPause(BaseContext& context) override;
    void OnResume(BaseContext& context) override;

protected:
    // The close button's work: pops the stack once, or hides without one.
    void PopOrHide();

private:
    void SetTrigger(const char* trigger);
    void TakePopFrom(BaseContext& context);
    engine::Routine HideAfterExit();

    engine::RoutineHandle hideRoutine_;
};
