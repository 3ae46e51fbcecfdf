#pragma once
// The single-planet HUD on "Canvas" of "MyPlanet": the planet's name (renamed in a small
// dialog), the atom balance and production of this game, the diamonds and the level line, the
// purchase size (x1, x10, xMax) over the rows of the planet's four parts, the boost and
// auto-tap (on the main game's keys, so what is left carries over), the bonus bar, the small
// shop, the wheel with its red point, the satellites and the way on to the next galaxy. As it
// starts it opens the day's check-in, else the welcome-back dialog. The offer and reward screens
// grant through it (`OfferHud`), the desktop keys act on it (`DesktopScreen`); every atom goes to
// `SPDataManager`, and the main game's record is never touched here.
#include <functional>
#include <string>

#include "core/galaxy_assembly.h"
#include "core/port.h"
#include "core/production_display.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/desktop_screen.h"
#include "game/hud_buffs.h"
#include "game/hud_ports.h"
#include "game/offer_hud.h"
#include "services/ad_ports.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class SPControlScript;
class SPDataManager;
class VfxHelper;

class SPCanvasController : public engine::Component,
                           public ProductionDisplay,
                           public OfferHud,
                           public DesktopScreen,
                           public BuffHost {
public:
    SPCanvasController() : buffs(*this, *this) {}

    // The galaxy game's buffs, on its keys, so what is left carries over between the two games.
    HudBuffs buffs;
    int boostLeftTime() const { return buffs.boostLeftTime(); }
    int autoLeftTime() const { return buffs.autoLeftTime(); }

    engine::Ref<engine::GameObject> mainView;
    engine::Ref<engine::Button> bonusBarBtn;
    engine::Ref<engine::Button> shopBtn;
    engine::Ref<engine::Button> wheelBtn;
    engine::Ref<engine::GameObject> wheelRedpoint;
    engine::Ref<engine::Button> satelliteBtn;
    Port<DailyRewards> dailyRewards;
    bool isShowBonusBar = false;
    Port<BonusCountdown> idleAdsManager;
    Port<RewardVideo> ads;
    engine::Ref<engine::GameObject> bottomContainer;
    engine::Ref<engine::Button> x1Btn;
    engine::Ref<engine::Button> x10Btn;
    engine::Ref<engine::Button> xMaxBtn;
    int lastXBtnIndex = 0;
    engine::Ref<engine::Text> atomText;
    engine::Ref<engine::Text> productSpeedText;
    int atomTextNum = 200;
    // The auto-tap marker with its countdown; taps rise from it.
    engine::Ref<engine::RectTransform> clickTouchTrans;
    float touchBtnOldY = 512.0f;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> levelProgress;
    engine::Ref<engine::Button> levelUpBtn;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> planetNameText;
    engine::Ref<engine::Button> renameBtn;
    Port<GalaxyAssembly> mainGameController;
    engine::Ref<SPControlScript> myControlScript;
    engine::Ref<VfxHelper> mVfxHelper;
    engine::Ref<engine::Camera> mainCamera;

    // What the production shows.
    void ChangeAtomText(int count) override;
    void ChangeProductSpeedText(int speed) override;
    void ShowLevelView();
    void RefreshDiamond() override;
    void ShowPlanetName();

    // Button handlers.
    void Clickx1Btn() { SelectPurchaseSize(0); }
    void Clickx10Btn() { SelectPurchaseSize(1); }
    void ClickxMaxBtn() { SelectPurchaseSize(2); }
    void ClickRenameBtn();
    void ClickBoostBtn() { OpenView("Views/Main/BoostAdsView"); }
    void ClickFireTouch();
    void ClickBonusBtn() { OpenView("Views/Main/BonusAdsView"); }
    void ClickShopBtn() { OpenView("Views/Main/ShopSmallView"); }
    void ClickGiftWheelBtn() { OpenView("Views/Main/WheelNormalView"); }
    void ClickSatelliteBtn() { OpenView("Views/Main/UpSatelliteView"); }

    // What the offer screens grant: the boost triples production and taps (exactly, whatever
    // the satellites), the bonus pays 300 seconds of production, the shop 20 diamonds.
    int OfferProduction() const override;
    float OfferBonusMulti() const override;
    int MoneyLevel() const override { return 0; }
    void BoostAdsSucc() override;
    void ShowBoostAds() override;
    void StartAutoTap() override;
    void ShowAutoTapAds() override;
    void BonusAdsSucc() override;
    void ShowBonusAds() override;
    void ResetBonusBarTime(int time) override;
    void ShowShopSmallAds() override;
    void ShopSmallAdsSucc();
    // What the reward screens pay through.
    void PlayCollectEffect(int type, std::function<void()> collected) override;
    void AddAtom(int num) override;
    void CheckOfflineMoneyEarning() override;
    void RefreshWheelRedPoint() override;

    // What the desktop keys act on: the main view and the bottom panel are the screen itself.
    bool IsScreenLayer(const engine::GameObject& child) const override;
    bool ChoosesPurchaseSize() const override;
    void ChoosePurchaseSize(int index) override { SelectPurchaseSize(index); }
    // A tap from the auto-tap: the production's tap at the marker.
    void ClickTouchMoney(int viber) override;
    // What the buffs ask: this game's plain x3 boost, and the tap marker.
    std::optional<float> BeginBoost() override;
    void EndBoost() override;
    engine::RectTransform* TapMarker() const override { return clickTouchTrans.get(); }

    // Developer control: this game's record back to a new player's, and the scene again.
    void TestResetData();

    SPDataManager* Production() const { return production_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SelectPurchaseSize(int index);
    engine::GameObject* OpenView(const char* path);
    // The way on to the next galaxy, above the bottom panel.
    void AddNextGalaxyButton();
    // Every five seconds the bonus bar lights up once its countdown allows.
    engine::Routine BonusBarCycle();
    void SetBonusBarLit(bool lit);

    engine::Ref<SPDataManager> production_;
};
