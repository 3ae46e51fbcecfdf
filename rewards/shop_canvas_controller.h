#pragma once
// The skin and equipment shop ("Views/ShopCanvas", opened by the HUD's shop bag): the diamond
// balance, 20 diamonds for a rewarded video once one is ready, and the two lists, one shown at
// a time. Closing it redraws the HUD's balance.
#include <string>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ad_ports.h"

class ShopCanvasController : public engine::Component {
public:
    static constexpr int FreeDiamonds = 20;
    static constexpr float BalanceRedrawDelay = 0.8f;

    engine::Ref<engine::Text> diamondNumText;
    int diamondCount = 0;
    engine::Ref<engine::Button> freeAdsBtn;
    engine::Ref<engine::GameObject> skinList;
    engine::Ref<engine::GameObject> equipList;
    engine::Ref<engine::Button> skinTab;
    engine::Ref<engine::Button> equipTab;
    engine::Ref<engine::Text> chosenText;  // the shown list's chosen item, by name

    void ClickFreeAdsBtn();
    void ClickClose();
    void ShowSkins();
    void ShowEquipment();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshDiamonds();
    void OnVideoWatched();
    engine::Routine RedrawLater();
    // The shown list's chosen item, by name, under the tabs.
    void ShowChosenSkin(int index);
    void ShowChosenEquipment(int index);
    void ShowChosen(const std::string& name);
    void MarkTab(int tab);

    Port<RewardVideo> ads_;
    int tab_ = -1;  // 0 skins, 1 equipment
};
