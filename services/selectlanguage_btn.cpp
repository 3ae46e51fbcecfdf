/*
 * Finds the button on its own object and makes a click pass this component's transform and
 * language number to the settings view.
 */
#include "services/selectlanguage_btn.h"

#include "engine/scene/game_object.h"
#include "services/setting_view.h"

void SelectlanguageBtn::Awake() {
    thisButton = gameObject().GetComponent<engine::Button>();
    if (!thisButton) return;
    const engine::Ref<SelectlanguageBtn> self(this);
    thisButton->AddListener([self] {
        if (self && self->settingView) self->settingView->SelectedLanguage(&self->transform(), self->languageType);
    });
}
