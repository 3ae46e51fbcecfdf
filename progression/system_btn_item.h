#pragma once
// One galaxy cell of the map's circular list: the galaxy's picture, name and completion, and
// the lock over a galaxy not yet open. A tap enters an open galaxy or explains the lock.
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include "progression/galaxy_entry.h"

class SystemBtnItem : public engine::Component {
public:
    engine::Ref<engine::Image> systemImage;
    engine::Ref<engine::Image> systemLVProgress;
    engine::Ref<engine::GameObject> systemProgressObject;
    engine::Ref<engine::Text> systemLvText;
    engine::Ref<engine::Text> systemNameText;
    int systemIndex = 1;
    engine::Ref<engine::GameObject> lockObject;
    bool isLock = false;
    Port<GalaxyEntry> galaxySystemControl;
    engine::Ref<engine::Button> button;

    void UnLock();
    void Lock();
    void ClickItemBtn();

protected:
    void Awake() override;

private:
    void SetLockLook(bool locked);
};
