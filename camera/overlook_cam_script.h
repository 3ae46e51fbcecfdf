#pragma once
// The telescope view's camera: a name label over every unlocked body, larger for the near ones,
// and a tap on a body makes the orbit camera circle it.
#include "camera/global_touch_manager.h"
#include "camera/overlook_labels.h"

class OverlookCamScript : public OverlookLabels {
public:
    static constexpr float kTapReach = 1000.0f;

    // Circles the body under the tap; a tap on empty space changes nothing.
    void SingleTap(engine::vec3 tapPos);

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Text* LabelText(engine::GameObject& label) const override;
    std::string NameTerm(const engine::Transform& target) const override;
    bool StartsShown(size_t) const override { return true; }
    void Size(size_t index, float distance) override;
    void Prepare() override;

private:
    // Only a touch that began in the telescope view is a tap on it: the release of the press
    // that opened the view lands on the sky once its button has gone.
    void OnTap(engine::vec3 tapPos);

    bool touchBegan_ = false;
    TouchEvent<engine::vec3>::Subscription touchDown_;
    TouchEvent<engine::vec3>::Subscription singleTap_;
    TouchEvent<engine::vec3>::Subscription doubleTap_;
};
