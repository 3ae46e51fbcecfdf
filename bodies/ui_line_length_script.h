#pragma once
// Stretches a decorative line of the HUD across the gap between the bonus button and the tabs,
// whatever the screen's width: measured once, when it starts.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

class UILineLengthScript : public engine::Component {
public:
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::RectTransform> bonusRect;
    engine::Ref<engine::RectTransform> tabsRect;
    engine::Ref<engine::RectTransform> lineRect;

protected:
    void Start() override;
};
