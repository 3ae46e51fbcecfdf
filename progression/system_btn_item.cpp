/*
 * Connects one galaxy cell's button to the galaxy entry found on the "MainContainer" object. Awake
 * makes that link, Lock and UnLock set the flag and the look together, and a click reads the flag
 * to choose between the lock tip and loading a scene. Setting isLock directly would leave the look
 * behind.
 */
#include "progression/system_btn_item.h"

#include "app/look.h"
#include "app/scene_names.h"
#include "core/constants.h"
#include "engine/scene/world.h"
#include "progression/galaxy_completion.h"
#include "services/data_log.h"

namespace {

// A locked galaxy's picture keeps its hue, dimmed.
const engine::vec4 kLockedPicture = Look::Rgb(0xFFFFFF, 0.4f);

}  // namespace

void SystemBtnItem::Awake() {
    if (!button) button = gameObject().GetComponent<engine::Button>();
    if (button) {
        engine::Ref<SystemBtnItem> self(this);
        button->AddListener([self] {
            if (self) self->ClickItemBtn();
        });
    }
    if (engine::GameObject* container = world().Find("MainContainer")) {
        galaxySystemControl = Port<GalaxyEntry>::On(container);
    }
}

void SystemBtnItem::UnLock() {
    isLock = false;
    SetLockLook(false);
}

void SystemBtnItem::Lock() {
    isLock = true;
    SetLockLook(true);
}

void SystemBtnItem::SetLockLook(bool locked) {
    if (lockObject) lockObject->SetActive(locked);
    if (systemProgressObject) systemProgressObject->SetActive(!locked);
    if (systemImage) systemImage->color = locked ? kLockedPicture : Look::White();
    if (systemNameText) systemNameText->color = locked ? Look::Locked() : Look::White();
}

void SystemBtnItem::ClickItemBtn() {
    // The last galaxy has no planets of its own: its cell answers nothing, not even a tip.
    if (systemIndex >= GalaxyCompletion::GalaxyCount) return;
    if (!galaxySystemControl) return;
    if (isLock) {
        galaxySystemControl->ShowLockTips(systemIndex);
        return;
    }
    std::string target(SceneNames::MyGame);
    // Only a tap on an open galaxy gets this far, so a tap on a locked one does not use up the
    // first play.
    if (Constants::IsFirstPlay()) {
        target = std::string(SceneNames::MyLoading);
        Constants::NoFirstPlay();
    }
    galaxySystemControl->LoadScene(target, systemIndex);
    DataLog::LogGalaxyItemClick(std::to_string(systemIndex));
    // Keeps a second tap from asking for the scene again; nothing in this class makes the button
    // interactable again.
    if (button) button->interactable = false;
}
