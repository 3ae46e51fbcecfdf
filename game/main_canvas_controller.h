#pragma once
// The main HUD on the game scene's "Canvas": the atom balance, production per second, diamonds
// and the player level with its experience bar; the tap that earns atoms; the purchase size
// (x1, x10, xMax); the boost and auto-tap buffs, which keep their seconds from one run to the
// next; the five-second offer cycle; every pop-up of the game scene (opened as children of
// this object); and the telescope view.
#include <functional>
#include <string>
#include <string_view>

#include "bodies/body_reports.h"
#include "core/production_display.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/done_layer_tip.h"
#include "game/touch_hand_tip.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class BonusCountdown;
class GameDataManager;
class MainGameController;
class PlanetViewer;
class RewardVideo;
class VfxHelper;

class MainCanvasController : public engine::Component,
                             public ProductionDisplay,
                             public DoneLayerTip,
                             public TouchHandTip,
                             public BodyReports {
public:
    // Seconds left of the boost and of auto-tap, kept across runs.
    static constexpr std::string_view BUFF_BOOST_LEFT_TIME = "BUFF_BOOST_LEFT_TIME";
    static constexpr std::string_view BUFF_AUTO_LEFT_TIME = "BUFF_AUTO_LEFT_TIME";
    static int GetBoostLeftTime();
    static void SetBoostLeftTime(int sec);
    static int GetAutoLeftTime();
    static void SetAutoLeftTime(int sec);
    // Seconds of auto-tap one purchase gives; the auto-tap offer raises it with diamonds.
    static int GetAutoTime();

    // The waits of the timed routines, in seconds.
    static constexpr double IntervalWait_5 = 5.0;
    static constexpr double IntervalWait_1 = 1.0;
    static constexpr double IntervalWait_0d25 = 0.25;

    int _boostLeftTime = 0;
    int _autoLeftTime = 0;
    engine::RoutineHandle boostTimerCoro;
    engine::RoutineHandle autoTapTimerCoro;
    bool isShowBonusBar = false;
    engine::Ref<engine::GameObject> mainView;
    engine::Ref<engine::Button> bonusBtn;
    engine::Ref<engine::Button> boostBtn;
    engine::Ref<engine::Button> universeBtn;
    engine::Ref<engine::Button> telescopeBtn;
    engine::Ref<engine::GameObject> satelliteBtn;
    engine::Ref<engine::GameObject> telescopeView;
    int telescopeSpeed = 1;
    engine::Ref<engine::Text> telescopeSpeedText;
    engine::Ref<engine::GameObject> bottomContainer;
    engine::Ref<engine::Button> x1Btn;
    engine::Ref<engine::Button> x10Btn;
    engine::Ref<engine::Button> xMaxBtn;
    int lastXBtnIndex = 0;
    engine::Ref<engine::Text> atomText;
    engine::Ref<engine::Text> productSpeedText;
    // The tap hint, hidden with its caption while auto-tap runs.
    engine::Ref<engine::Image> autoTouchBar;
    engine::Ref<engine::RectTransform> clickTouchTrans;
    engine::Ref<engine::Button> clickFireBtn;
    int atomTextNum = 100;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> levelProgress;
    engine::Ref<engine::Button> levelUpBtn;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Button> bonusBarBtn;
    engine::Ref<MainGameController> mainGameController;
    // The 3D view's tap control; while the scene has one, the HUD's own tap area stands down.
    engine::Ref<engine::Component> myControlScript;
    PlanetViewer* mainCameraScript = nullptr;
    engine::Ref<VfxHelper> mVfxHelper;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> overlookCam;
    BonusCountdown* idleAdsManager = nullptr;
    engine::Ref<engine::GameObject> diamondAddBtn;
    engine::Ref<engine::GameObject> shopBtn;
    engine::Ref<engine::GameObject> wheelRedpoint;
    engine::Ref<engine::GameObject> achieveRedpoint;
    engine::Ref<engine::GameObject> achievementView;
    engine::Ref<engine::Text> doneLayerText;
    // The full-screen control behind the HUD that taps for atoms, and the idle hand hint.
    engine::Ref<engine::GameObject> tapArea;
    engine::Ref<engine::GameObject> touchHandTip;

    // Called by other screens.
    void ChangeAtomText(int count) override;
    void ChangeProductSpeedText(int speed) override;
    void SetLevelProgress(float fill) override;
    void ShowLevelUpReady() override;
    void AddAtom(int num);
    void AddDiamond(int num);
    void RefreshDiamond();
    void UpdateDiamondText();
    void ShowCoinEffect(int num);
    void ShowDoneLayerTip(const std::string& tipStr, bool showAds) override;
    void SetTouchHandTipActive(bool active) override;
    void ShowAchievementBadge() override;
    void ShowBonusAds();
    void BonusAdsSucc();
    void ShowBoostAds();
    void BoostAdsSucc();
    void ShowAutoTapAds();
    void StartAutoTap();
    void ShowShopSmallAds();
    void ResetBonusBarTime(int time);
    void ShowLevelUpRewardAds();
    void LevelUpAdsSucc();
    void ShowLevelUpDefaultAds();
    void ShowLevelLotteryEnd();
    void ShowMoneyDialog(int moneyCount, int minuteCount);
    void ShowLevelView();
    void ChangeLevelView();
    void CheckInChina();

    // Button handlers.
    void ClickTouchMoney(int viber);
    void Clickx1Btn();
    void Clickx10Btn();
    void ClickxMaxBtn();
    void ClickLevelUpBtn();
    void ClickBonusBtn();
    void ClickBoostBtn();
    void ClickFireTouch();
    void ClickSatelliteBtn();
    void ClickConversionBtn();
    void ClickGiftWheelBtn();
    void ClickOpenShopCanvas();
    void ClickShowAchievementView();
    void ClickBlackholeBtn();
    void ClickUniverseBtn();
    void ClickBackTelescopeBtn();
    void ClickTelescopeSpeedBtn();

    // Developer controls.
    void TestResetData();
    void TestSaveData();
    void TestAddMoney();

    // The atoms one tap earns now.
    int TapAmount();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BoostTimer(int _left);
    engine::Routine AutoTapTimer(int _left);
    engine::Routine OfferCycle();
    void RestartBoost(int seconds);
    void RestartAutoTap(int seconds);
    void SelectPurchaseSize(int index);
    void DrawBoostTime(int left);
    void DrawAutoTime(int left);
    void SetBonusBarHighlight(bool shown);
    engine::GameObject* OpenView(std::string_view path);
    void PlayCollectEffect(int type, std::function<void()> collected);
    // The rewarded video; without a video service it fails at once.
    void PlayRewardVideo(const std::string& label, std::function<void()> success, std::function<void()> failure);
    GameDataManager* Production() const;
    RewardVideo* Ads() const;
    int ProductionTimes(int seconds);

    // Features that land later; each answers "nothing to do" until it does.
    bool IsCheckInDue() const { return false; }
    void CheckOfflineMoneyEarning() {}
    int FreePrizeSeconds() const { return 1; }
    bool AchievementRewardReady() const { return false; }
    int ObtainedSatelliteCount() const { return 0; }
    void ClearSatellitesAndAchievements() {}
};
