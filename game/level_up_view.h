#pragma once
// The level-up dialog: 180 seconds of production and the next level, or five times the atoms
// after a rewarded video (or a free reward). However it closes, the level rises exactly once.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine
class MainCanvasController;
class VideoButton;

class LevelUpView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Views/Main/LevelUpView";
    static constexpr int RewardSeconds = 180;
    static constexpr int VideoMultiple = 5;

    engine::Ref<engine::GameObject> panelView;
    engine::Ref<VideoButton> adsBtn;
    engine::Ref<engine::Text> bonusNumText;
    engine::Ref<engine::Text> titleText;

    void ClickCloseBtn();
    void ClickAdsBtn();

    static engine::GameObject& Build(engine::World& world);

protected:
    void OnEnable() override;
    void Start() override;

private:
    // The one way out: the HUD pays and raises the level by `pay`, then the dialog goes.
    void Finish(void (MainCanvasController::*pay)());

    engine::Ref<MainCanvasController> hud_;
    bool done_ = false;
};
