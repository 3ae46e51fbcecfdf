#include "game/main_canvas_controller.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "app/look.h"
#include "app/scene_names.h"
#include "bodies/vfx_helper.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_haptics.h"
#include "services/my_audio_helper.h"
#include "game/hud_ports.h"
#include "game/hud_widgets.h"
#include "game/main_game_controller.h"
#include "game/planet_viewer.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

constexpr std::string_view kAutoTimeKey = "PREFS_AUTO_TIME";
constexpr int kDefaultAutoTime = 90;
constexpr int kBoostSeconds = 300;
constexpr int kBoostExtensionSeconds = 360;
constexpr float kBoostMulti = 3.0f;
constexpr float kBoostPerSatellite = 0.2f;
constexpr int kBonusSeconds = 300;
constexpr int kBonusBarRestart = -70;
constexpr int kLevelUpVideoSeconds = 900;
constexpr int kLevelUpSeconds = 180;
constexpr int kShopSmallDiamonds = 20;
constexpr int kTestMoneySeconds = 10000;
constexpr int kTapsPerSecond = 4;
constexpr float kTapDepth = 5.0f;
constexpr float kLayerTipFade = 1.0f;
constexpr float kLayerTipHold = 2.0f;
constexpr int kCoinEffect = 0;
constexpr int kDiamondEffect = 1;
const engine::vec4 kDimmed{1.0f, 1.0f, 1.0f, static_cast<float>(0x88) / 255.0f};
constexpr std::array<int, 3> kIncreaseOfSize{1, 10, 100};

int ClampToInt(double value) {
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::string MinutesSeconds(int seconds) {
    const int shown = std::max(seconds, 0);
    return fmt::format("{0:02}:{1:02}", shown / 60, shown % 60);
}

GameObject* ChildOf(const engine::Component* owner, const char* path) {
    if (!owner) return nullptr;
    engine::Transform* found = owner->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<GameObject>& object, bool shown) { SetShown(object.get(), shown); }

void SetText(GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace

int MainCanvasController::GetBoostLeftTime() { return PlayerPrefs::GetInt(BUFF_BOOST_LEFT_TIME, 0); }
void MainCanvasController::SetBoostLeftTime(int sec) { PlayerPrefs::SetInt(BUFF_BOOST_LEFT_TIME, sec); }
int MainCanvasController::GetAutoLeftTime() { return PlayerPrefs::GetInt(BUFF_AUTO_LEFT_TIME, 0); }
void MainCanvasController::SetAutoLeftTime(int sec) { PlayerPrefs::SetInt(BUFF_AUTO_LEFT_TIME, sec); }
// The auto-tap offer owns this key; the HUD only reads what it bought.
int MainCanvasController::GetAutoTime() { return PlayerPrefs::GetInt(kAutoTimeKey, kDefaultAutoTime); }

// ---- start and end ----------------------------------------------------------------------

void MainCanvasController::Awake() {
    GameObject* container = world().Find("MainContainer");
    if (!mainGameController && container) mainGameController = container->GetComponent<MainGameController>();
    GameObject* helper = world().Find("VfxHelper");
    if (!mVfxHelper && helper) mVfxHelper = helper->GetComponent<VfxHelper>();
    CheckInChina();
}

void MainCanvasController::OnEnable() { world().clock().SetTimeScale(1.0f); }

void MainCanvasController::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main(world());
    if (!mainCameraScript) mainCameraScript = world().FindObjectOfType<PlanetViewer>();
    if (!idleAdsManager) idleAdsManager = world().FindObjectOfType<BonusCountdown>();
    // The 3D view pays for taps itself when the scene has its tap control.
    SetShown(tapArea, !myControlScript);
    if (GameDataManager* production = Production()) ChangeAtomText(production->nowAllPlanetData.atomNum);

    if (x1Btn) BindClick(*x1Btn, this, &MainCanvasController::Clickx1Btn);
    if (x10Btn) BindClick(*x10Btn, this, &MainCanvasController::Clickx10Btn);
    if (xMaxBtn) BindClick(*xMaxBtn, this, &MainCanvasController::ClickxMaxBtn);
    SelectPurchaseSize(lastXBtnIndex);
    ShowLevelView();
    RefreshDiamond();
    if (GetBoostLeftTime() > 0) RestartBoost(GetBoostLeftTime());
    if (GetAutoLeftTime() > 0) RestartAutoTap(GetAutoLeftTime());
    if (IsCheckInDue()) {
        OpenView("Views/Main/CheckInView");
    } else {
        CheckOfflineMoneyEarning();
    }
    SetShown(wheelRedpoint, FreePrizeSeconds() <= 0);
    SetShown(achieveRedpoint, AchievementRewardReady());
    StartCoroutine(OfferCycle());
}

void MainCanvasController::OnDestroy() {
    if (GetBoostLeftTime() > 0) SetBoostLeftTime(_boostLeftTime);
    if (GetAutoLeftTime() > 0) SetAutoLeftTime(_autoLeftTime);
}

GameDataManager* MainCanvasController::Production() const {
    return mainGameController ? mainGameController->gameObject().GetComponent<GameDataManager>() : nullptr;
}

RewardVideo* MainCanvasController::Ads() const { return world().FindObjectOfType<RewardVideo>(); }

GameObject* MainCanvasController::OpenView(std::string_view path) { return world().Instantiate(path, &transform()); }

// A production of `seconds` seconds, saturating instead of wrapping into a loss.
int MainCanvasController::ProductionTimes(int seconds) {
    GameDataManager* production = Production();
    if (!production) return 0;
    return ClampToInt(static_cast<double>(production->GetAllAtomProduct()) * seconds);
}

// ---- balance, production, diamonds and level --------------------------------------------

void MainCanvasController::ChangeAtomText(int count) {
    atomTextNum = count;
    if (atomText) atomText->text = Constants::FormatBigMoney(count);
}

void MainCanvasController::ChangeProductSpeedText(int speed) {
    GameDataManager* production = Production();
    const bool boosted = production && production->moneyBonusMulti >= kBoostMulti;
    const int shown = boosted ? ClampToInt(3.0 * speed) : speed;
    if (productSpeedText) productSpeedText->text = fmt::format("{0} /s", Constants::FormatBigMoney(shown));
}

void MainCanvasController::AddAtom(int num) {
    if (GameDataManager* production = Production()) production->AddAtom(num);
}

void MainCanvasController::AddDiamond(int num) {
    Constants::AddDiamondCount(num);
    RefreshDiamond();
}

void MainCanvasController::RefreshDiamond() { UpdateDiamondText(); }

void MainCanvasController::UpdateDiamondText() {
    if (diamondText) diamondText->text = std::to_string(Constants::GetDiamondCount());
}

void MainCanvasController::ShowLevelView() {
    GameDataManager* production = Production();
    if (levelText) levelText->text = fmt::format("Lv.{0}", production ? production->nowAllPlanetData.level : 1);
    if (levelProgress) {
        levelProgress->SetFillAmount(0.0f);
        if (engine::Transform* bar = levelProgress->transform().parent()) bar->gameObject().SetActive(true);
    }
    if (levelUpBtn) levelUpBtn->gameObject().SetActive(false);
}

void MainCanvasController::ChangeLevelView() {
    if (GameDataManager* production = Production()) production->UpgradeLevel();
    ShowLevelView();
}

void MainCanvasController::SetLevelProgress(float fill) {
    if (levelProgress) levelProgress->SetFillAmount(fill);
}

void MainCanvasController::ShowLevelUpReady() {
    if (levelProgress) {
        levelProgress->SetFillAmount(1.0f);
        if (engine::Transform* bar = levelProgress->transform().parent()) bar->gameObject().SetActive(false);
    }
    if (levelUpBtn) levelUpBtn->gameObject().SetActive(true);
}

// ---- taps and purchase size -------------------------------------------------------------

int MainCanvasController::TapAmount() {
    GameDataManager* production = Production();
    if (!production) return 1;
    const int half = std::max(1, static_cast<int>(std::trunc(0.5 * production->GetAllAtomProduct())));
    return production->moneyBonusMulti >= kBoostMulti ? ClampToInt(3.0 * half) : half;
}

void MainCanvasController::ClickTouchMoney(int viber) {
    engine::vec3 position(0.0f);
    if (clickTouchTrans && mainCamera) {
        const engine::vec2 screen = clickTouchTrans->ScreenRect().center();
        position = mainCamera->ScreenToWorldPoint(engine::vec3(screen, kTapDepth));
    }
    const int amount = TapAmount();
    if (mainView && mainView->activeSelf() && mVfxHelper) mVfxHelper->PlayTouchPop(position, amount);
    AddAtom(amount);
    if (viber == 1) HudVibrate(engine::HapticKind::Light);
    if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayTapPointAudio();
}

void MainCanvasController::Clickx1Btn() { SelectPurchaseSize(0); }
void MainCanvasController::Clickx10Btn() { SelectPurchaseSize(1); }
void MainCanvasController::ClickxMaxBtn() { SelectPurchaseSize(2); }

void MainCanvasController::SelectPurchaseSize(int index) {
    lastXBtnIndex = std::clamp(index, 0, 2);
    const std::array<engine::Button*, 3> buttons{x1Btn.get(), x10Btn.get(), xMaxBtn.get()};
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        const engine::vec4 look = static_cast<int>(i) == lastXBtnIndex ? Look::White() : kDimmed;
        if (auto* image = buttons[i]->gameObject().GetComponent<engine::Image>()) image->color = look;
        if (auto* label = buttons[i]->gameObject().GetComponentInChildren<engine::Text>(true)) label->color = look;
    }
    const int increase = kIncreaseOfSize[static_cast<size_t>(lastXBtnIndex)];
    HudVibrate(HapticOfIncrease(increase));
    if (!mainGameController) return;
    mainGameController->SetPanelAddNum(increase);
    mainGameController->RefreshListData();
}

// ---- boost ------------------------------------------------------------------------------

void MainCanvasController::RestartBoost(int seconds) {
    boostTimerCoro.Stop();
    boostTimerCoro = StartCoroutine(BoostTimer(seconds));
}

void MainCanvasController::DrawBoostTime(int left) {
    SetText(ChildOf(boostBtn.get(), "TimeText"), MinutesSeconds(left));
}

engine::Routine MainCanvasController::BoostTimer(int _left) {
    int left = _left;
    GameObject* timeText = ChildOf(boostBtn.get(), "TimeText");
    SetShown(timeText, true);
    SetShown(ChildOf(boostBtn.get(), "Circle/RedPoint"), false);
    _boostLeftTime = left;
    SetBoostLeftTime(left);
    GameDataManager* production = Production();
    if (production) {
        production->moneyBonusMulti = kBoostMulti + kBoostPerSatellite * static_cast<float>(ObtainedSatelliteCount());
        ChangeProductSpeedText(production->GetAllAtomProduct());
        if (timeText && timeText->transform().childCount() > 0) {
            const float percent = std::ceil(production->moneyBonusMulti * 100.0f);
            SetText(&timeText->transform().GetChild(0)->gameObject(), fmt::format("+{0}%", static_cast<int>(percent)));
        }
    }
    for (;;) {
        if (left < 0) {
            if (production) {
                production->moneyBonusMulti = 1.0f;
                ChangeProductSpeedText(production->GetAllAtomProduct());
            }
            SetShown(timeText, false);
            if (boostBtn) boostBtn->interactable = true;
            co_return;
        }
        DrawBoostTime(left);
        co_await engine::WaitForSeconds(IntervalWait_1);
        left -= 1;
        _boostLeftTime = left;
        SetBoostLeftTime(left);
    }
}

void MainCanvasController::BoostAdsSucc() {
    RestartBoost(_boostLeftTime <= 0 ? kBoostSeconds : _boostLeftTime + kBoostExtensionSeconds);
}

// ---- auto-tap ---------------------------------------------------------------------------

void MainCanvasController::RestartAutoTap(int seconds) {
    autoTapTimerCoro.Stop();
    autoTapTimerCoro = StartCoroutine(AutoTapTimer(seconds));
}

void MainCanvasController::DrawAutoTime(int left) {
    SetText(ChildOf(clickTouchTrans.get(), "TimeText"), MinutesSeconds(left));
}

engine::Routine MainCanvasController::AutoTapTimer(int _left) {
    int left = _left;
    _autoLeftTime = left;
    SetAutoLeftTime(left);
    if (autoTouchBar) autoTouchBar->gameObject().SetActive(false);
    if (clickFireBtn) clickFireBtn->gameObject().SetActive(false);
    if (clickTouchTrans) clickTouchTrans->gameObject().SetActive(true);
    GameObject* timeText = ChildOf(clickTouchTrans.get(), "TimeText");
    DrawAutoTime(left);
    SetShown(timeText, true);
    while (left > 0) {
        for (int tap = 0; tap < kTapsPerSecond; ++tap) {
            co_await engine::WaitForSeconds(IntervalWait_0d25);
            ClickTouchMoney(0);
        }
        left -= 1;
        _autoLeftTime = left;
        SetAutoLeftTime(left);
        DrawAutoTime(left);
    }
    if (autoTouchBar) autoTouchBar->gameObject().SetActive(true);
    if (clickFireBtn) clickFireBtn->gameObject().SetActive(true);
    if (clickTouchTrans) clickTouchTrans->gameObject().SetActive(false);
    SetShown(timeText, false);
}

void MainCanvasController::StartAutoTap() {
    RestartAutoTap(_autoLeftTime <= 0 ? GetAutoTime() : _autoLeftTime + GetAutoTime());
}

// ---- offers -----------------------------------------------------------------------------

void MainCanvasController::SetBonusBarHighlight(bool shown) {
    GameObject* image = ChildOf(bonusBarBtn.get(), "Image");
    if (auto* animator = image ? image->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(shown);
    SetShown(ChildOf(bonusBarBtn.get(), "Shine"), shown);
}

engine::Routine MainCanvasController::OfferCycle() {
    co_await engine::WaitForSeconds(IntervalWait_5);
    for (;;) {
        if (!isShowBonusBar && idleAdsManager && idleAdsManager->ShouldShowBonusBar()) {
            isShowBonusBar = true;
            SetBonusBarHighlight(true);
            SetShown(ChildOf(bonusBarBtn.get(), "RedPoint"), true);
        }
        if (isShowBonusBar) {
            co_await engine::WaitForSeconds(IntervalWait_5);
            SetBonusBarHighlight(false);
        }
        if (engine::Random::Range(0, 2) == 1) {
            RewardVideo* ads = Ads();
            const bool offer = GetAutoLeftTime() <= 0 && ads && ads->IsAdsReady(2);
            if (offer) SetShown(ChildOf(clickFireBtn.get(), "RedPoint"), true);
        } else if (GetBoostLeftTime() <= 0) {
            SetShown(ChildOf(boostBtn.get(), "Circle/RedPoint"), true);
        }
        co_await engine::WaitForSeconds(IntervalWait_5);
    }
}

void MainCanvasController::ResetBonusBarTime(int time) {
    if (idleAdsManager) idleAdsManager->RestBonusBarTime(time);
    isShowBonusBar = false;
    SetBonusBarHighlight(false);
    SetShown(ChildOf(bonusBarBtn.get(), "RedPoint"), false);
}

void MainCanvasController::PlayRewardVideo(const std::string& label, std::function<void()> success,
                                           std::function<void()> failure) {
    if (RewardVideo* ads = Ads()) {
        ads->ShowRewardVideo(label, std::move(success), std::move(failure));
    } else if (failure) {
        failure();  // no video service: the video fails
    }
}

void MainCanvasController::ShowBonusAds() {
    engine::Ref<MainCanvasController> self(this);
    PlayRewardVideo("Bonus", [self] { if (self) self->BonusAdsSucc(); }, nullptr);
}

void MainCanvasController::BonusAdsSucc() {
    GameDataManager* production = Production();
    if (production) {
        const float amount = production->moneyBonusMulti * static_cast<float>(production->GetAllAtomProduct()) *
                             static_cast<float>(kBonusSeconds);
        ShowCoinEffect(ClampToInt(std::trunc(amount)));
    }
    ResetBonusBarTime(kBonusBarRestart);
}

void MainCanvasController::ShowBoostAds() {
    engine::Ref<MainCanvasController> self(this);
    PlayRewardVideo("Boost", [self] { if (self) self->BoostAdsSucc(); }, nullptr);
}

void MainCanvasController::ShowAutoTapAds() {
    engine::Ref<MainCanvasController> self(this);
    PlayRewardVideo("AutoTap", [self] { if (self) self->StartAutoTap(); }, nullptr);
}

void MainCanvasController::ShowShopSmallAds() {
    engine::Ref<MainCanvasController> self(this);
    PlayRewardVideo("Shop", [self] {
        if (!self) return;
        engine::World* world = &self->world();
        self->PlayCollectEffect(kDiamondEffect, [world] {
            GameObject* canvas = world->Find("Canvas");
            auto* hud = canvas ? canvas->GetComponent<MainCanvasController>() : nullptr;
            if (hud) hud->AddDiamond(kShopSmallDiamonds);
        });
    }, nullptr);
}

void MainCanvasController::ShowCoinEffect(int num) {
    engine::Ref<GameDataManager> production(Production());
    PlayCollectEffect(kCoinEffect, [production, num] {
        if (production) production->AddAtom(num);
    });
}

// Without the effect's template there is no effect, and nothing is paid.
void MainCanvasController::PlayCollectEffect(int type, std::function<void()> collected) {
    GameObject* effect = OpenView("Views/Main/CollectEffectView");
    if (auto* collect = effect ? effect->GetComponent<CollectEffect>() : nullptr) {
        collect->StartCollectEffect(type, std::move(collected));
    }
}

// ---- level-up rewards -------------------------------------------------------------------

void MainCanvasController::ShowLevelUpRewardAds() {
    engine::Ref<MainCanvasController> self(this);
    PlayRewardVideo("LevelUp", [self] { if (self) self->LevelUpAdsSucc(); },
                    [self] { if (self) self->ShowLevelUpDefaultAds(); });
}

void MainCanvasController::LevelUpAdsSucc() {
    ShowCoinEffect(ProductionTimes(kLevelUpVideoSeconds));
    ChangeLevelView();
}

void MainCanvasController::ShowLevelUpDefaultAds() {
    ShowCoinEffect(ProductionTimes(kLevelUpSeconds));
    ChangeLevelView();
}

void MainCanvasController::ShowLevelLotteryEnd() { ChangeLevelView(); }

void MainCanvasController::ShowMoneyDialog(int moneyCount, int minuteCount) {
    GameObject* dialog = OpenView("Views/Main/OfflineMoneyView");
    auto* money = dialog ? dialog->GetComponent<MoneyDialog>() : nullptr;
    if (money) money->RefreshMoneyText(moneyCount, minuteCount);
}

// ---- messages and badges ----------------------------------------------------------------

void MainCanvasController::ShowDoneLayerTip(const std::string& tipStr, bool /*showAds*/) {
    if (!doneLayerText) return;
    engine::Text& text = *doneLayerText;
    world().tweens().Kill(text);
    const engine::vec4 shown = Look::LayerMessage();
    const engine::vec4 clear(engine::vec3(shown), 0.0f);
    text.text = tipStr;
    text.color = clear;
    text.gameObject().SetActive(true);
    engine::Ref<engine::Text> tip(&text);
    text.TweenColor(shown, kLayerTipFade).OnComplete([tip, clear] {
        if (!tip) return;
        tip->TweenColor(clear, kLayerTipFade).SetDelay(kLayerTipHold).OnComplete([tip] {
            if (tip) tip->gameObject().SetActive(false);
        });
    });
}

void MainCanvasController::SetTouchHandTipActive(bool active) { SetShown(touchHandTip, active); }

void MainCanvasController::ShowAchievementBadge() { SetShown(achieveRedpoint, true); }

void MainCanvasController::CheckInChina() {
    if (!Constants::IsChinaMainland()) return;
    SetShown(diamondAddBtn, false);
    SetShown(shopBtn, false);
}

// ---- pop-ups ----------------------------------------------------------------------------

void MainCanvasController::ClickLevelUpBtn() {
    GameDataManager* production = Production();
    const int level = production ? production->nowAllPlanetData.level : 1;
    OpenView(level % 3 != 0 ? "Views/Main/LevelUpView" : "Views/Main/WheelSmallView");
}

void MainCanvasController::ClickBonusBtn() {
    OpenView("Views/Main/BonusAdsView");
    SetShown(ChildOf(bonusBarBtn.get(), "RedPoint"), false);
}

void MainCanvasController::ClickBoostBtn() {
    OpenView("Views/Main/BoostAdsView");
    SetShown(ChildOf(boostBtn.get(), "Circle/RedPoint"), false);
}

void MainCanvasController::ClickFireTouch() {
    OpenView("Views/Main/AutoTapView");
    HudVibrate(engine::HapticKind::Light);
    SetShown(ChildOf(clickFireBtn.get(), "RedPoint"), false);
}

void MainCanvasController::ClickSatelliteBtn() { OpenView("Views/Main/UpSatelliteView"); }
void MainCanvasController::ClickConversionBtn() { OpenView("Views/Main/ConversionView"); }
void MainCanvasController::ClickGiftWheelBtn() { OpenView("Views/Main/WheelNormalView"); }
void MainCanvasController::ClickOpenShopCanvas() { world().Instantiate("Views/ShopCanvas"); }

void MainCanvasController::ClickShowAchievementView() {
    if (!achievementView) {
        if (GameObject* view = OpenView("Views/Main/AchievementView")) {
            view->SetName("AchievementView");
            achievementView = view;
        }
    }
    if (!achievementView) return;
    achievementView->SetActive(true);
    if (auto* screen = achievementView->GetComponent<AchievementScreen>()) {
        screen->InitView();
        screen->SetMainCanvas(this);
    }
}

void MainCanvasController::ClickBlackholeBtn() { world().scenes().LoadScene(SceneNames::MyTrivia); }

// ---- telescope --------------------------------------------------------------------------

void MainCanvasController::ClickUniverseBtn() {
    SetShown(bottomContainer, false);
    SetShown(mainView, false);
    SetShown(telescopeView, true);
    telescopeSpeed = 3;
    if (mainCameraScript) mainCameraScript->SetTelescopeSpeed(telescopeSpeed);
    if (telescopeSpeedText) telescopeSpeedText->text = "X3";
    // Without an overview camera the main camera keeps drawing the sped-up system.
    if (overlookCam) {
        overlookCam->SetEnabled(true);
        if (mainCamera) mainCamera->SetEnabled(false);
    }
    if (myControlScript) myControlScript->SetEnabled(false);
}

void MainCanvasController::ClickBackTelescopeBtn() {
    if (mainCamera) mainCamera->SetEnabled(true);
    if (overlookCam) overlookCam->SetEnabled(false);
    SetShown(telescopeView, false);
    SetShown(bottomContainer, true);
    SetShown(mainView, true);
    if (myControlScript) myControlScript->SetEnabled(true);
    if (mainCameraScript) {
        mainCameraScript->RestoreTelescopeSpeed();
        mainCameraScript->SetOrbitControlEnabled(true);
    }
}

void MainCanvasController::ClickTelescopeSpeedBtn() {
    telescopeSpeed = telescopeSpeed % 3 + 1;
    if (telescopeSpeedText) telescopeSpeedText->text = telescopeSpeed == 1 ? "" : fmt::format("X{0}", telescopeSpeed);
    if (mainCameraScript) mainCameraScript->SetTelescopeSpeed(telescopeSpeed);
}

// ---- developer controls -----------------------------------------------------------------

void MainCanvasController::TestResetData() {
    GameData::ClearData();
    ClearSatellitesAndAchievements();
    world().scenes().LoadScene(SceneNames::MyGame);
}

void MainCanvasController::TestSaveData() {
    if (GameDataManager* production = Production()) production->SaveDataOnce();
}

void MainCanvasController::TestAddMoney() { AddAtom(ProductionTimes(kTestMoneySeconds)); }
