#pragma once
// One button of the language panel: a click chooses its language on the settings screen.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

class SettingView;

class SelectlanguageBtn : public engine::Component {
public:
    int languageType = 1;
    engine::Ref<SettingView> settingView;
    engine::Ref<engine::Button> thisButton;

protected:
    void Awake() override;
};
