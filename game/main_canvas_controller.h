#pragma once
// The main HUD on the game scene's "Canvas": the atom balance, production per second, diamonds
// and the player level with its experience bar; the tap that earns atoms; the purchase size
// (x1, x10, xMax); and, each in a section of its own, the timed buffs, the offers, the pop-ups
// (opened as children of this object) and the telescope view. What the economy decides (tap
// amount, prices, purchase size, buff keys) lives in core; the HUD shows it and forwards.
#include <functional>
#include <string>
#include <utility>

#include "core/galaxy_assembly.h"
#include "core/port.h"
#include "core/production_display.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/desktop_screen.h"
#include "game/done_layer_tip.h"
#include "game/hud_buffs.h"
#include "game/hud_offers.h"
#include "game/hud_popups.h"
#include "game/hud_ports.h"
#include "game/hud_telescope.h"
#include "game/offer_hud.h"
#include "game/touch_hand_tip.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class GameDataManager;
class VfxHelper;

class MainCanvasController : public engine::Component,
                             public ProductionDisplay,
                             public DoneLayerTip,
                             public TouchHandTip,
                             public OfferHud,
                             public DesktopScreen,
                             public BuffHost {
public:
    MainCanvasController() : buffs(*this, *this), offers(*this), telescope(*this), popups(*this) {}

    HudBuffs buffs;
    HudOffers offers;
    HudTelescope telescope;
    HudPopups popups;

    engine::Ref<engine::GameObject> mainView;
    engine::Ref<engine::GameObject> bottomContainer;
    engine::Ref<engine::Button> x1Btn;
    engine::Ref<engine::Button> x10Btn;
    engine::Ref<engine::Button> xMaxBtn;
    int lastXBtnIndex = 0;
    engine::Ref<engine::Text> atomText;
    engine::Ref<engine::Text> productSpeedText;
    // The tap marker; auto-tap shows it with its countdown, and taps rise from it.
    engine::Ref<engine::RectTransform> clickTouchTrans;
    int atomTextNum = 100;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> levelProgress;
    engine::Ref<engine::Button> levelUpBtn;
    engine::Ref<engine::Text> diamondText;
    Port<GalaxyAssembly> mainGameController;
    // The 3D view's tap control; while the scene has one, the HUD's own tap area stands down.
    engine::Ref<engine::Component> myControlScript;
    engine::Ref<VfxHelper> mVfxHelper;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> diamondAddBtn;
    engine::Ref<engine::GameObject> shopBtn;
    engine::Ref<engine::GameObject> wheelRedpoint;
    engine::Ref<engine::GameObject> achieveRedpoint;
    Port<AchievementRecords> achievements;
    Port<DailyRewards> dailyRewards;
    engine::Ref<engine::Text> doneLayerText;
    // The full-screen control behind the HUD that taps for atoms, and the idle hand hint.
    engine::Ref<engine::GameObject> tapArea;
    engine::Ref<engine::GameObject> touchHandTip;

    // Called by other screens.
    void ChangeAtomText(int count) override;
    void ChangeProductSpeedText(int speed) override;
    void SetLevelProgress(float fill) override;
    void ShowLevelUpReady() override;
    void AddAtom(int num) override;
    void RefreshDiamond() override;
    void UpdateDiamondText();
    void ShowCoinEffect(int num) { popups.ShowCoinEffect(num); }
    void PlayCollectEffect(int type, std::function<void()> collected) override {
        popups.PlayCollectEffect(type, std::move(collected));
    }
    void ShowDoneLayerTip(const std::string& tipStr, bool showAds) override;
    void SetTouchHandTipActive(bool active) override;
    // The achievement button's red point: shown exactly while a reward can be claimed.
    void RefreshAchievementRedPoint();
    // The wheel button's red point: shown while a free spin of the main wheel is waiting.
    void RefreshWheelRedPoint() override;
    // Welcome back: opens the offline-earnings dialog when the absence pays.
    void CheckOfflineMoneyEarning() override;
    void ShowBonusAds() override { offers.ShowBonusAds(); }
    void BonusAdsSucc() override { offers.BonusAdsSucc(); }
    void ShowBoostAds() override { offers.ShowBoostAds(); }
    void BoostAdsSucc() override { buffs.BoostAdsSucc(); }
    void ShowAutoTapAds() override { offers.ShowAutoTapAds(); }
    void StartAutoTap() override { buffs.StartAutoTap(); }
    void ShowShopSmallAds() override { offers.ShowShopSmallAds(); }
    void ShopSmallAdsSucc() { offers.ShopSmallAdsSucc(); }
    void ResetBonusBarTime(int time) override { offers.ResetBonusBarTime(time); }
    int OfferProduction() const override;
    float OfferBonusMulti() const override;
    // The production's money level, read once when it woke.
    int MoneyLevel() const override;
    void ShowLevelUpRewardAds() { offers.ShowLevelUpRewardAds(); }
    void LevelUpAdsSucc() { offers.LevelUpAdsSucc(); }
    void ShowLevelUpDefaultAds() { offers.ShowLevelUpDefaultAds(); }
    void ShowLevelLotteryEnd() override { ChangeLevelView(); }
    void ShowMoneyDialog(int moneyCount, int minuteCount) { popups.ShowMoneyDialog(moneyCount, minuteCount); }
    void ShowLevelView();
    void ChangeLevelView();
    void CheckInChina();

    // Button handlers.
    void ClickTouchMoney(int viber) override;
    // What the buffs ask: the boost, with the satellites' bonus, and the tap marker.
    std::optional<float> BeginBoost() override;
    void EndBoost() override;
    engine::RectTransform* TapMarker() const override { return clickTouchTrans.get(); }
    void Clickx1Btn() { SelectPurchaseSize(0); }
    void Clickx10Btn() { SelectPurchaseSize(1); }
    void ClickxMaxBtn() { SelectPurchaseSize(2); }
    void ClickLevelUpBtn() { popups.ClickLevelUpBtn(); }
    void ClickBonusBtn() { popups.ClickBonusBtn(); }
    void ClickBoostBtn() { popups.ClickBoostBtn(); }
    void ClickFireTouch() { popups.ClickFireTouch(); }
    void ClickSatelliteBtn() { popups.OpenView("Views/Main/UpSatelliteView"); }
    void ClickConversionBtn() { popups.OpenView("Views/Main/ConversionView"); }
    void ClickGiftWheelBtn() { popups.OpenView("Views/Main/WheelNormalView"); }
    void ClickOpenShopCanvas();
    void ClickShowAchievementView() { popups.ClickShowAchievementView(); }
    void ClickBlackholeBtn();
    // Pushes the statistics over the HUD on the scene's view stack (once: not over itself).
    void ClickStatisticsBtn();
    void ClickUniverseBtn() { telescope.ClickUniverseBtn(); }
    void ClickBackTelescopeBtn() { telescope.ClickBackTelescopeBtn(); }
    void ClickTelescopeSpeedBtn() { telescope.ClickTelescopeSpeedBtn(); }

    // What the desktop keys act on: the main view, the bottom panel and the telescope view are
    // the screen itself; 1, 2 and 3 while the main view shows; Escape leaves the telescope.
    bool IsScreenLayer(const engine::GameObject& child) const override;
    bool ChoosesPurchaseSize() const override;
    void ChoosePurchaseSize(int index) override { SelectPurchaseSize(index); }
    bool LeaveCoveringView() override;

    // Developer controls.
    void TestResetData();
    void TestSaveData();
    void TestAddMoney();

    // The production of the scene, or null without one.
    GameDataManager* Production() const { return production_.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SelectPurchaseSize(int index);

    engine::Ref<GameDataManager> production_;

    // The developer reset puts back the current galaxy's satellites and empties the achievements.
    void ClearSatellitesAndAchievements();
};
