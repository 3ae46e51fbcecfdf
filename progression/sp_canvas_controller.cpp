/*
 * Runs the HUD of the single planet's game, between its widgets and SPDataManager, which holds the
 * money and the production. Awake finds the production and Start fetches the ports, binds the
 * buttons and fills the texts. Offers follow one path: a Show...Ads method starts a reward video
 * with a matching success method, which starts a buff or plays a collect effect that pays out in
 * its callback. A coroutine started at the end of Start lights the bonus bar when its countdown
 * says so.
 */
#include "progression/sp_canvas_controller.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/look.h"
#include "app/scene_names.h"
#include "bodies/vfx_helper.h"
#include "core/all_planet_data.h"
#include "core/buffs.h"
#include "core/clamp_to_int.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/haptic_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_opening.h"
#include "game/hud_ports.h"
#include "game/hud_widgets.h"
#include "progression/sp_data_manager.h"
#include "progression/sp_hud.h"
#include "progression/sp_rename_view.h"
#include "services/my_audio_helper.h"

namespace {

// Distance in front of the camera at which the pop of a tap is placed.
constexpr float kTapDepth = 5.0f;
// Indexed by lastXBtnIndex: 0 buys 1, 1 buys 10 and 2 buys 100.
constexpr std::array<int, 3> kIncreaseOfSize{1, 10, 100};
// As the main game's offers: the bonus pays five minutes of production and lights the bar again
// 70 seconds on; the shop 20 diamonds.
constexpr int kBonusSeconds = 300;
constexpr int kBonusBarRestart = -70;
constexpr int kShopSmallDiamonds = 20;
// The countdown is polled at this interval, in seconds, so the bar can light up to about 5 seconds
// after it falls due.
constexpr double kBonusBarInterval = 5.0;
constexpr int kCoinEffect = 0;
constexpr int kDiamondEffect = 1;

// The level of the main game's stored record, read only; 1 before the main game was played.
int MainGameLevel() {
    AllPlanetData stored;
    const std::string text = engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA, "");
    return !text.empty() && engine::FromJson(text, stored) ? stored.level : 1;
}

}  // namespace

// ---- start and end ----------------------------------------------------------------------

void SPCanvasController::Awake() {
    // A controller assigned beforehand is kept; the container's own port is the fallback. The same
    // goes for the effects helper below.
    if (engine::GameObject* container = world().Find("MainContainer")) {
        production_ = container->GetComponent<SPDataManager>();
        if (!mainGameController) mainGameController = Port<GalaxyAssembly>::On(container);
    }
    engine::GameObject* helper = world().Find("VfxHelper");
    if (!mVfxHelper && helper) mVfxHelper = helper->GetComponent<VfxHelper>();
}

void SPCanvasController::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main(world());
    if (SPDataManager* production = Production()) {
        ChangeAtomText(production->spEntity.moneyNum);
        ChangeProductSpeedText(production->GetAllAtomProduct());
    }
    if (x1Btn) BindClick(*x1Btn, this, &SPCanvasController::Clickx1Btn);
    if (x10Btn) BindClick(*x10Btn, this, &SPCanvasController::Clickx10Btn);
    if (xMaxBtn) BindClick(*xMaxBtn, this, &SPCanvasController::ClickxMaxBtn);
    if (renameBtn) BindClick(*renameBtn, this, &SPCanvasController::ClickRenameBtn);
    if (buffs.boostBtn) BindClick(*buffs.boostBtn, this, &SPCanvasController::ClickBoostBtn);
    if (buffs.clickFireBtn) BindClick(*buffs.clickFireBtn, this, &SPCanvasController::ClickFireTouch);
    if (bonusBarBtn) BindClick(*bonusBarBtn, this, &SPCanvasController::ClickBonusBtn);
    if (shopBtn) BindClick(*shopBtn, this, &SPCanvasController::ClickShopBtn);
    if (wheelBtn) BindClick(*wheelBtn, this, &SPCanvasController::ClickGiftWheelBtn);
    if (satelliteBtn) BindClick(*satelliteBtn, this, &SPCanvasController::ClickSatelliteBtn);
    // The ports come before the calls below that use them: the check-in view and the wheel's red
    // dot read dailyRewards, and the bonus coroutine reads idleAdsManager.
    idleAdsManager = Port<BonusCountdown>::InScene(world());
    ads = Port<RewardVideo>::InScene(world());
    dailyRewards = Port<DailyRewards>::InScene(world());
    // Takes the same path as a tap on a size button, so the highlight, the panel's amount and the
    // list all agree from the start.
    SelectPurchaseSize(lastXBtnIndex);
    ShowLevelView();
    RefreshDiamond();
    ShowPlanetName();
    buffs.Resume();
    HudOpening::OpenCheckInView(*this, *dailyRewards, *this);
    RefreshWheelRedPoint();
    AddNextGalaxyButton();
    if (Constants::IsChinaMainland()) SetShown(shopBtn ? &shopBtn->gameObject() : nullptr, false);
    StartCoroutine(BonusBarCycle());
}

// The button is anchored to the middle of the main view's bottom edge and keeps its own size.
// NextGalaxyBtn hides itself in its Start when the next galaxy is not unlocked.
void SPCanvasController::AddNextGalaxyButton() {
    engine::GameObject* button = mainView ? world().Instantiate("Views/Main/NextGalaxyBtn", &mainView->transform()) : nullptr;
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchored({0.5f, 0.0f}, {0.0f, Look::Hud::NextGalaxyFromBottom}, rect->sizeDelta);
}

void SPCanvasController::OnDestroy() { buffs.SaveOnLeaving(); }

// ---- what the production shows ----------------------------------------------------------

void SPCanvasController::ChangeAtomText(int count) {
    atomTextNum = count;
    SetText(atomText, Constants::FormatBigMoney(count, 0));
}

// Shows the plain speed, tripled during a boost: 250 reads as 750. The product is taken as a
// double because a speed of 1,000,000,000 would give 3,000,000,000, more than a 32-bit int holds.
void SPCanvasController::ChangeProductSpeedText(int speed) {
    const SPDataManager* production = Production();
    const int shown = production && production->IsBoosted() ? ClampToInt(3.0 * speed) : speed;
    SetText(productSpeedText, fmt::format("{0} /s", Constants::FormatBigMoney(shown, 0)));
}

// The level comes from the main game's record and cannot be raised here, so the progress bar is
// emptied and the level-up button hidden.
void SPCanvasController::ShowLevelView() {
    SetText(levelText, fmt::format("Lv.{0}", MainGameLevel()));
    if (levelProgress) levelProgress->SetFillAmount(0.0f);
    if (levelUpBtn) levelUpBtn->gameObject().SetActive(false);
}

// The dot shows once no seconds are left to wait for the free prize.
void SPCanvasController::RefreshWheelRedPoint() { SetShown(wheelRedpoint, dailyRewards->FreePrizeSeconds() <= 0); }

void SPCanvasController::AddAtom(int num) {
    if (SPDataManager* production = Production()) production->AddAtom(num);
}

void SPCanvasController::CheckOfflineMoneyEarning() { HudOpening::CheckOfflineMoneyEarning(*this, OfferProduction()); }

// Compares addresses, so a child counts by being one of these two objects, whatever its name.
bool SPCanvasController::IsScreenLayer(const engine::GameObject& child) const {
    return &child == mainView.get() || &child == bottomContainer.get();
}

bool SPCanvasController::ChoosesPurchaseSize() const { return mainView && mainView->activeSelf(); }

void SPCanvasController::RefreshDiamond() { SetText(diamondText, std::to_string(Constants::GetDiamondCount())); }

void SPCanvasController::ShowPlanetName() {
    if (const SPDataManager* production = Production()) SetText(planetNameText, production->spEntity.name);
}

// ---- buffs --------------------------------------------------------------------------------

std::optional<float> SPCanvasController::BeginBoost() {
    // The factor is read after the production's BeginBoost, so a change made by that call is
    // included. An empty result means there is no production to boost.
    SPDataManager* production = Production();
    if (!production) return std::nullopt;
    production->BeginBoost();
    return production->moneyBonusMulti;
}

void SPCanvasController::EndBoost() {
    if (SPDataManager* production = Production()) production->EndBoost();
}

// ---- offers ----------------------------------------------------------------------------------

engine::GameObject* SPCanvasController::OpenView(const char* path) { return world().Instantiate(path, &transform()); }

void SPCanvasController::ClickFireTouch() {
    OpenView("Views/Main/AutoTapView");
    HapticManager::Vibrate(ImpactFeedback::Light);
}

// Without a production this is 0, so the bonus worked out from it is 0 too.
int SPCanvasController::OfferProduction() const {
    const SPDataManager* production = Production();
    return production ? production->GetAllAtomProduct() : 0;
}

// The neutral factor 1 stands in when there is no production.
float SPCanvasController::OfferBonusMulti() const {
    const SPDataManager* production = Production();
    return production ? production->moneyBonusMulti : 1.0f;
}

void SPCanvasController::BoostAdsSucc() { buffs.BoostAdsSucc(); }

void SPCanvasController::ShowBoostAds() { BindReward(*ads, "Boost", this, &SPCanvasController::BoostAdsSucc); }

void SPCanvasController::StartAutoTap() { buffs.StartAutoTap(); }

void SPCanvasController::ShowAutoTapAds() { BindReward(*ads, "AutoTap", this, &SPCanvasController::StartAutoTap); }

// The type is kCoinEffect or kDiamondEffect. The reward itself sits in `collected`, which is
// handed over to the effect, so nothing is paid by this call directly.
void SPCanvasController::PlayCollectEffect(int type, std::function<void()> collected) {
    Port<CollectEffect>::On(OpenView("Views/Main/CollectEffectView"))->StartCollectEffect(type, std::move(collected));
}

// A production of 40 per second pays 40 * 300 = 12,000. The sum is done in double, since
// 10,000,000 per second would already give 3,000,000,000 and overflow an int.
void SPCanvasController::BonusAdsSucc() {
    // Five minutes of the plain production: the boost's factor does not count here.
    const int amount = ClampToInt(static_cast<double>(OfferProduction()) * kBonusSeconds);
    // The callback runs later, so it holds a checked reference instead of a bare pointer. The
    // amount is fixed now and does not follow later changes in production.
    engine::Ref<SPDataManager> production(Production());
    PlayCollectEffect(kCoinEffect, [production, amount] {
        if (production) production->AddAtom(amount);
    });
    ResetBonusBarTime(kBonusBarRestart);
}

void SPCanvasController::ShowBonusAds() { BindReward(*ads, "Bonus", this, &SPCanvasController::BonusAdsSucc); }

// Clearing the flag lets BonusBarCycle light the bar again; while it is set, the cycle skips its
// check.
void SPCanvasController::ResetBonusBarTime(int time) {
    idleAdsManager->RestBonusBarTime(time);
    isShowBonusBar = false;
    SetBonusBarLit(false);
}

void SPCanvasController::ShowShopSmallAds() { BindReward(*ads, "Shop", this, &SPCanvasController::ShopSmallAdsSucc); }

// The diamonds are added even if this controller is gone when the effect calls back; the reference
// guards just the refresh of the label.
void SPCanvasController::ShopSmallAdsSucc() {
    engine::Ref<SPCanvasController> self(this);
    PlayCollectEffect(kDiamondEffect, [self] {
        Constants::AddDiamondCount(kShopSmallDiamonds);
        if (self) self->RefreshDiamond();
    });
}

// Lit means that the animator on the button's "Image" child is running. Without that child or its
// animator the call does nothing.
void SPCanvasController::SetBonusBarLit(bool lit) {
    engine::GameObject* image = ChildOf(bonusBarBtn.get(), "Image");
    if (auto* animator = image ? image->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(lit);
}

// Waits before its first check, so the bar is never lit in the first 5 seconds. The flag makes
// each lighting happen once until ResetBonusBarTime clears it.
engine::Routine SPCanvasController::BonusBarCycle() {
    for (;;) {
        co_await engine::WaitForSeconds(kBonusBarInterval);
        if (!isShowBonusBar && idleAdsManager->ShouldShowBonusBar()) {
            isShowBonusBar = true;
            SetBonusBarLit(true);
        }
    }
}

// ---- taps, purchase size and the name ------------------------------------------------------

void SPCanvasController::ClickTouchMoney(int viber) {
    // The pop appears at the centre of the touch area, projected into the world; without the area
    // or a camera it falls back to the origin.
    engine::vec3 position(0.0f);
    if (clickTouchTrans && mainCamera) {
        const engine::vec2 screen = clickTouchTrans->ScreenRect().center();
        position = mainCamera->ScreenToWorldPoint(engine::vec3(screen, kTapDepth));
    }
    SPDataManager* production = Production();
    // PayTap both pays and returns the amount for the pop; without a production a 1 is shown and
    // nothing is paid. A `viber` of 1 is passed on as true and also causes the vibration below.
    const int amount = production ? production->PayTap(viber == 1) : 1;
    // A hidden main view suppresses the pop alone: the payment above and the vibration and sound
    // below still happen.
    if (mainView && mainView->activeSelf() && mVfxHelper) mVfxHelper->PlayTouchPop(position, amount);
    if (viber == 1) HapticManager::Vibrate(ImpactFeedback::Light);
    if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayTapPointAudio();
}

void SPCanvasController::SelectPurchaseSize(int index) {
    // The clamp keeps the array lookup below in range: an index of 5 becomes 2 and buys 100, and
    // -1 becomes 0 and buys 1.
    lastXBtnIndex = std::clamp(index, 0, 2);
    HudWidgets::ShowChosenSize({x1Btn.get(), x10Btn.get(), xMaxBtn.get()}, lastXBtnIndex);
    const int increase = kIncreaseOfSize[static_cast<size_t>(lastXBtnIndex)];
    HapticManager::Vibrate(HapticManager::ImpactOfPurchase(increase));
    if (mainGameController) {
        // The new amount is set before the refresh, so the list is redrawn with it.
        mainGameController->SetPanelAddNum(increase);
        mainGameController->RefreshListData();
    }
}

// The view gets this controller through Open, which gives it a way back to the HUD.
void SPCanvasController::ClickRenameBtn() {
    engine::GameObject* view = world().Instantiate(SPRenameView::TemplatePath, &transform());
    if (auto* rename = view ? view->GetComponent<SPRenameView>() : nullptr) rename->Open(this);
}

// ---- developer control ------------------------------------------------------------------

void SPCanvasController::TestResetData() {
    // The record is reset before the reload, so the scene starts again from the reset state.
    if (SPDataManager* production = Production()) production->ResetRecord();
    world().scenes().LoadScene(SceneNames::MyPlanet);
}
