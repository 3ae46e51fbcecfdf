/*
 * Connects the HUD's widgets with the scene's production, achievements, daily rewards and camera.
 * Awake finds the production, Start fills the other ports, binds the size buttons and paints the
 * first state; after that, calls from outside change the texts and the level bar, while taps and
 * purchase sizes are passed on to the production. A scene may have no production, so the methods
 * here test Production() and fall back to a neutral value or do nothing. The red points have no
 * such test and need the ports that Start sets.
 */
#include "game/main_canvas_controller.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>

#include "app/look.h"
#include "app/base_context.h"
#include "app/scene_names.h"
#include "app/view_stack_root.h"
#include "bodies/satellite_data.h"
#include "bodies/vfx_helper.h"
#include "core/clamp_to_int.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "core/haptic_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/my_audio_helper.h"
#include "game/hud_opening.h"
#include "game/hud_widgets.h"

using engine::GameObject;

namespace {

constexpr int kTestMoneySeconds = 10000;
constexpr float kTapDepth = 5.0f;
constexpr float kLayerTipFade = 1.0f;
constexpr float kLayerTipHold = 2.0f;
// Indexed by purchase size, in the same order as the x1, x10 and xMax buttons; the two orders must
// change together.
constexpr std::array<int, 3> kIncreaseOfSize{1, 10, GameDataManager::XMaxGrades};

}  // namespace

// ---- start and end ----------------------------------------------------------------------

void MainCanvasController::Awake() {
    // References already set are kept and only empty ones are searched for. The production is the
    // exception: it is taken from the container here and not looked up again, so without a
    // container it stays null.
    GameObject* container = world().Find("MainContainer");
    if (!mainGameController && container) mainGameController = Port<GalaxyAssembly>::On(container);
    if (container) production_ = container->GetComponent<GameDataManager>();
    GameObject* helper = world().Find("VfxHelper");
    if (!mVfxHelper && helper) mVfxHelper = helper->GetComponent<VfxHelper>();
    CheckInChina();
}

// Puts the clock back to normal speed whenever the HUD is enabled, whatever scale was left on it.
void MainCanvasController::OnEnable() { world().clock().SetTimeScale(1.0f); }

void MainCanvasController::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main(world());
    // These ports come first because the check-in view and both red points below dereference them.
    telescope.mainCameraScript = Port<PlanetViewer>::InScene(world());
    achievements = Port<AchievementRecords>::InScene(world());
    dailyRewards = Port<DailyRewards>::InScene(world());
    // The 3D view pays for taps itself when the scene has its tap control.
    SetShown(tapArea, !myControlScript);
    if (GameDataManager* production = Production()) ChangeAtomText(production->nowAllPlanetData.atomNum);

    if (x1Btn) BindClick(*x1Btn, this, &MainCanvasController::Clickx1Btn);
    if (x10Btn) BindClick(*x10Btn, this, &MainCanvasController::Clickx10Btn);
    if (xMaxBtn) BindClick(*xMaxBtn, this, &MainCanvasController::ClickxMaxBtn);
    // Takes the same path as a click, so the highlighted button, the production's purchase size
    // and the list agree from the start. Index 0 gives a size of 1.
    SelectPurchaseSize(lastXBtnIndex);
    ShowLevelView();
    RefreshDiamond();
    buffs.Resume();
    HudOpening::OpenCheckInView(*this, *dailyRewards, *this);
    RefreshWheelRedPoint();
    RefreshAchievementRedPoint();
    offers.Begin();
}

void MainCanvasController::OnDestroy() { buffs.SaveOnLeaving(); }

void MainCanvasController::CheckOfflineMoneyEarning() { HudOpening::CheckOfflineMoneyEarning(*this, OfferProduction()); }

// ---- balance, production, diamonds and level --------------------------------------------

int MainCanvasController::MoneyLevel() const {
    GameDataManager* production = Production();
    // Without a production the level comes from the saved data, so amounts can still be formatted.
    return production ? production->moneyNumLevel : GameData::GetMoneyNumLevel();
}

void MainCanvasController::ChangeAtomText(int count) {
    atomTextNum = count;
    SetText(atomText, Constants::FormatBigMoney(count, MoneyLevel()));
}

void MainCanvasController::ChangeProductSpeedText(int speed) {
    GameDataManager* production = Production();
    const bool boosted = production && production->IsBoosted();
    // While boosted the shown speed is tripled; the production's own figure is left alone. The
    // product is formed as a double because a speed of 1,000,000,000 would give 3,000,000,000,
    // more than a 32-bit int holds, and is then brought back to an int.
    const int shown = boosted ? ClampToInt(3.0 * speed) : speed;
    SetText(productSpeedText, fmt::format("{0} /s", Constants::FormatBigMoney(shown, MoneyLevel())));
}

int MainCanvasController::OfferProduction() const {
    GameDataManager* production = Production();
    return production ? production->GetAllAtomProduct() : 0;
}

float MainCanvasController::OfferBonusMulti() const {
    GameDataManager* production = Production();
    return production ? production->moneyBonusMulti : 1.0f;
}

// An empty result tells the caller that no boost began. The bonus depends on the satellites owned
// in the current galaxy at this moment, and the multiplier is read only after the production has
// started the boost.
std::optional<float> MainCanvasController::BeginBoost() {
    GameDataManager* production = Production();
    if (!production) return std::nullopt;
    production->BeginBoost(SatelliteData::ObtainedCount(GameData::GetCurrentGalaxyIndex()));
    return production->moneyBonusMulti;
}

void MainCanvasController::EndBoost() {
    if (GameDataManager* production = Production()) production->EndBoost();
}

void MainCanvasController::AddAtom(int num) {
    if (GameDataManager* production = Production()) production->AddAtom(num);
}

void MainCanvasController::RefreshDiamond() { UpdateDiamondText(); }

void MainCanvasController::UpdateDiamondText() {
    if (diamondText) diamondText->text = std::to_string(Constants::GetDiamondCount());
}

// Returns the level display to its filling state: empty bar visible, level-up button hidden. It
// undoes ShowLevelUpReady, so the two must switch the same objects.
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
    // The level rises before the view is redrawn; the other way round the text would still show
    // the old level.
    if (GameDataManager* production = Production()) production->UpgradeLevel();
    ShowLevelView();
}

void MainCanvasController::SetLevelProgress(float fill) {
    if (levelProgress) levelProgress->SetFillAmount(fill);
}

void MainCanvasController::ShowLevelUpReady() {
    if (levelProgress) {
        levelProgress->SetFillAmount(1.0f);
        // The bar's parent is switched off rather than the fill image alone, so its surroundings
        // disappear with it while the button shows.
        if (engine::Transform* bar = levelProgress->transform().parent()) bar->gameObject().SetActive(false);
    }
    if (levelUpBtn) levelUpBtn->gameObject().SetActive(true);
}

// ---- taps and purchase size --------------------------------------------------------------

void MainCanvasController::ClickTouchMoney(int viber) {
    // Without a marker or a camera the pop is placed at the world's origin; the tap is still paid.
    engine::vec3 position(0.0f);
    if (clickTouchTrans && mainCamera) {
        const engine::vec2 screen = clickTouchTrans->ScreenRect().center();
        position = mainCamera->ScreenToWorldPoint(engine::vec3(screen, kTapDepth));
    }
    // viber 1 is the player's own tap; the auto-tap passes 0.
    GameDataManager* production = Production();
    // The fallback of 1 is only the number shown in the pop, as nothing is paid without a
    // production.
    const int amount = production ? production->PayTap(viber == 1) : 1;
    // Only the pop depends on the main view. With the telescope open and the main view inactive,
    // auto-taps still pay and sound.
    if (mainView && mainView->activeSelf() && mVfxHelper) mVfxHelper->PlayTouchPop(position, amount);
    if (viber == 1) HapticManager::Vibrate(ImpactFeedback::Light);
    if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayTapPointAudio();
}

void MainCanvasController::SelectPurchaseSize(int index) {
    // Clamping keeps the table lookup below in range: -1 becomes 0 and 5 becomes 2.
    lastXBtnIndex = std::clamp(index, 0, 2);
    HudWidgets::ShowChosenSize({x1Btn.get(), x10Btn.get(), xMaxBtn.get()}, lastXBtnIndex);
    const int increase = kIncreaseOfSize[static_cast<size_t>(lastXBtnIndex)];
    HapticManager::Vibrate(HapticManager::ImpactOfPurchase(increase));
    if (GameDataManager* production = Production()) production->SetPanelAddNum(increase);
    // The list is refreshed last, once the production knows the new size; earlier, its rows could
    // still be worked out for the old one.
    if (mainGameController) mainGameController->RefreshListData();
}

// ---- messages, badges and the scene's other doors ---------------------------------------

void MainCanvasController::ShowDoneLayerTip(const std::string& tipStr, bool /*showAds*/) {
    if (!doneLayerText) return;
    engine::Text& text = *doneLayerText;
    // A message may arrive while another is showing. Without this the older fade would go on
    // working on the same text and could hide the new message early.
    world().tweens().Kill(text);
    const engine::vec4 shown = Look::LayerMessage();
    const engine::vec4 clear(engine::vec3(shown), 0.0f);
    text.text = tipStr;
    text.color = clear;
    text.gameObject().SetActive(true);
    // The callbacks run later, when the text may already be destroyed, so they hold a Ref and test
    // it instead of using the reference. Uninterrupted, a message takes 1 second to fade in, stays
    // 2 and fades out in 1, about 4 in all.
    engine::Ref<engine::Text> tip(&text);
    text.TweenColor(shown, kLayerTipFade).OnComplete([tip, clear] {
        if (!tip) return;
        tip->TweenColor(clear, kLayerTipFade).SetDelay(kLayerTipHold).OnComplete([tip] {
            if (tip) tip->gameObject().SetActive(false);
        });
    });
}

void MainCanvasController::SetTouchHandTipActive(bool active) { SetShown(touchHandTip, active); }

void MainCanvasController::RefreshAchievementRedPoint() { SetShown(achieveRedpoint, achievements->AchIsReceive()); }

// Zero or less left to wait counts as ready, so the point also shows at exactly 0.
void MainCanvasController::RefreshWheelRedPoint() { SetShown(wheelRedpoint, dailyRewards->FreePrizeSeconds() <= 0); }

void MainCanvasController::CheckInChina() {
    if (!Constants::IsChinaMainland()) return;
    SetShown(diamondAddBtn, false);
    SetShown(shopBtn, false);
}

void MainCanvasController::ClickOpenShopCanvas() { world().Instantiate("Views/ShopCanvas"); }

void MainCanvasController::ClickBlackholeBtn() { world().scenes().LoadScene(SceneNames::MyTrivia); }

// ---- developer controls -----------------------------------------------------------------

void MainCanvasController::TestResetData() {
    GameData::ClearData();
    ClearSatellitesAndAchievements();
    // The scene is loaded last, so that it starts from the cleared data.
    world().scenes().LoadScene(SceneNames::MyGame);
}

void MainCanvasController::TestSaveData() {
    if (GameDataManager* production = Production()) production->SaveDataOnce();
}

void MainCanvasController::TestAddMoney() { AddAtom(ProductionTimes(kTestMoneySeconds)); }

void MainCanvasController::ClearSatellitesAndAchievements() {
    SatelliteData::ClearSateData(GameData::GetCurrentGalaxyIndex(), world().resources());
    achievements->ClearAllData();
}

bool MainCanvasController::IsScreenLayer(const GameObject& child) const {
    // Compares identity, not names. An unset reference is null and so matches no child.
    return &child == mainView.get() || &child == bottomContainer.get() || &child == telescope.telescopeView.get();
}

bool MainCanvasController::ChoosesPurchaseSize() const { return mainView && mainView->activeSelf(); }

bool MainCanvasController::LeaveCoveringView() {
    // False means there was nothing to leave, so the caller can give the key another use.
    if (!telescope.telescopeView || !telescope.telescopeView->activeSelf()) return false;
    ClickBackTelescopeBtn();
    return true;
}

void MainCanvasController::ClickStatisticsBtn() {
    ViewStackRoot* root = ViewStackRoot::Find(world());
    // The HUD is the bottom of the stack, so anything above it, the statistics included, makes a
    // second click do nothing.
    if (!root || root->contextManager()->HasViewAboveBottom()) return;
    root->contextManager()->Push(std::make_unique<StatisticsViewContext>());
}
