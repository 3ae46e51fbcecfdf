/*
 * Fills a recycling list with one row per body of the current galaxy and turns presses on rows
 * into camera moves, purchases and video unlocks. Awake connects the list's callbacks, then Start
 * reads the list file and triggers the first fill. RefreshData copies the progress record into
 * Data, and UpdateViewsHolder paints a row from Data alone or with the galaxy's stage and unlock
 * state. Row objects are reused for other indices, so painting has to undo whatever look the row
 * had before. After a change to the record, RefreshData must run before the rows show it.
 */
#include "game/shop_list_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/grey_out_effect.h"
#include "game/hud_widgets.h"
#include "services/my_audio_helper.h"
#include "services/video_off_tip.h"

namespace {

constexpr int kGlowHandMaxGrade = 100;
constexpr int kScrollFromMaxCount = 2;
constexpr float kScrollSeconds = 0.75f;

}  // namespace

// The callbacks are set here because the first fill in Start already needs them to create and
// paint rows. References that were set beforehand are kept; only empty ones are looked up on this
// object.
void ShopListView::Awake() {
    mainCameraScript = Port<PlanetViewer>::InScene(world());
    finishView_ = Port<FinishViewState>::InScene(world());
    ads_ = Port<RewardVideo>::InScene(world());
    if (!contentPanel) contentPanel = gameObject().GetComponent<engine::RecyclingList>();
    if (!scrollRect) scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    if (!contentTrans && scrollRect) contentTrans = scrollRect->content;
    if (!contentPanel) return;
    contentPanel->createRow = itemPrefab;
    // The list keeps this callback, so it holds a checked reference instead of a bare `this` and
    // does nothing once the view is gone.
    engine::Ref<ShopListView> self(this);
    contentPanel->fillRow = [self](engine::GameObject& row, int index) {
        auto* holder = row.GetComponent<ShopListViewHolder>();
        if (self && holder) self->UpdateViewsHolder(*holder, index);
    };
}

void ShopListView::OnEnable() { selectedIndex = mainCameraScript->GetShowIndex(); }

void ShopListView::Start() {
    // Must be set before RefreshData, which picks the list file by it.
    galaxyIndex = GameData::GetCurrentGalaxyIndex();
    if (engine::GameObject* container = world().Find("MainContainer")) {
        gameDataManager = container->GetComponent<GameDataManager>();
    }
    spritesLoadDict.clear();
    RefreshData();

    // The next-galaxy entry is moved into the scrolled content so that it travels with the rows.
    // Its port is bound only after the first RefreshData, which returns before touching it when
    // Data starts out empty.
    if (nextGalaxyView && contentTrans) {
        nextGalaxyView->transform().SetParent(&contentTrans->transform(), false);
        nextGalaxyView->SetActive(true);
        nextGalaxyItem = Port<NextGalaxyEntry>::On(nextGalaxyView.get());
        nextGalaxyItem->RefreshView(NotMaxCount(), galaxyIndex);
    }
    if (!contentPanel) return;
    contentPanel->ScrollTo(0);
    const int n = static_cast<int>(Data.size());
    // Counts the bodies at their top grade. With 9 bodies and 4 finished, the list glides to index
    // 3, the last finished one if they were finished in order; with 2 or fewer it stays at the
    // top.
    const int c = n - NotMaxCount();
    if (c > kScrollFromMaxCount) contentPanel->SmoothScrollTo(std::clamp(c - 1, 0, n - 1), kScrollSeconds);
}

// Galaxies count from 1 and the files from 0, so galaxy 2 reads entry 1, and an index below 1
// falls back to the first file. On failure Data stays empty, which makes the next RefreshData try
// again.
bool ShopListView::LoadListFile() {
    const size_t entry = static_cast<size_t>(std::max(galaxyIndex, 1) - 1);
    if (entry >= jsonTextAssets.size()) return false;
    const auto asset = world().resources().LoadText(jsonTextAssets[entry]);
    ShopJsonList file;
    if (!asset) return false;
    if (const auto parsed = engine::FromJson(asset->text(), file); !parsed) {
        engine::Log::Error("ShopListView: " + jsonTextAssets[entry] + " is not a planet list (" + parsed.error() + ")");
        return false;
    }
    Data = std::move(file.data);
    return true;
}

// The record lists only the bodies reached so far: with 3 in it, rows 0 to 2 are filled and the
// rest are locked. Relies on RefreshData having checked gameDataManager.
void ShopListView::FillModels() {
    const std::vector<PlanetData>* list = gameDataManager->CurrentPlanetList();
    const size_t count = list ? list->size() : 0;
    for (size_t i = 0; i < Data.size(); ++i) {
        ShopListEntity& row = Data[i];
        row.isLocked = i >= count;
        if (row.isLocked) continue;
        const int index = static_cast<int>(i);
        row.grade = gameDataManager->GetGradeAtIndex(index);
        row.product = gameDataManager->GetProductAtIndex(index);
        row.upgradeMoney = gameDataManager->GetUpgradeMoneyAtIndex(index);
        // Affordability is judged by the price quoted for a purchase, not by the upgradeMoney
        // figure shown in the row.
        row.isMoneyEnough = gameDataManager->CheckAtomEnough(gameDataManager->QuotePurchase(index).price);
        row.isMaxGrade = (*list)[i].isMaxGrade;
    }
}

// The first successful call loads the file and sets the number of rows; later calls keep the rows
// and repaint the visible ones, so the scroll position is not reset by a purchase.
void ShopListView::RefreshData() {
    if (!gameDataManager) return;
    const bool firstFill = Data.empty();
    if (firstFill && !LoadListFile()) return;
    FillModels();
    if (!contentPanel) return;
    if (firstFill) {
        contentPanel->ResetItems(static_cast<int>(Data.size()));
        CheckGlowHand();
        return;
    }
    contentPanel->RefreshVisible();
    nextGalaxyItem->RefreshView(NotMaxCount(), galaxyIndex);
}

// Takes completed stages off the grade until the current one is left. With pieces 10, 25, 50 and
// grade 30, 10 comes off, leaving 20 of 25 with one stage passed. The comparison is strict, so
// grade 10 still shows a full first stage, 10 of 10. The last piece is never taken off.
ShopListView::StageProgress ShopListView::ProgressOf(std::span<const int> pieces, int grade) {
    StageProgress progress;
    progress.done = grade;
    size_t k = 0;
    while (k + 1 < pieces.size() && pieces[k] < progress.done) {
        progress.done -= pieces[k];
        ++progress.passed;
        ++k;
    }
    // FillStage divides by this, so an empty list or a zero piece must still give at least 1.
    progress.stage = k < pieces.size() ? std::max(pieces[k], 1) : 1;
    return progress;
}

void ShopListView::SetIcon(ShopListViewHolder& holder, int i) {
    // Repaints are frequent, so picture and name are set only when the row changes body. Anything
    // else that alters them must reset coverIndex, as OnLanguageChanged does.
    if (holder.coverIndex == i) return;
    const ShopListEntity& row = Data[static_cast<size_t>(i)];
    auto cached = spritesLoadDict.find(i);
    if (cached == spritesLoadDict.end()) {
        auto sprite = world().resources().Load<engine::Sprite>(row.cover);
        // Without its picture a body still shows a plain disc, never another body's icon.
        if (!sprite)
            sprite = UiFactory::ShapeSprite(engine::SpriteShape::Circle, Look::Locked(), Look::Locked(), row.cover);
        // The plain disc is cached too, so a missing picture is not looked up again on each
        // repaint.
        cached = spritesLoadDict.emplace(i, std::move(sprite)).first;
    }
    if (holder.avatarImage) holder.avatarImage->sprite = cached->second;
    SetText(holder.nameText, MyLanguageHelper::GetI2Text(row.name));
    holder.coverIndex = i;
}

void ShopListView::FillStage(ShopListViewHolder& holder, int i) {
    const ShopListEntity& row = Data[static_cast<size_t>(i)];
    const auto pieces = GameData::PiecesOf(galaxyIndex, i);
    const StageProgress progress = ProgressOf(pieces, row.grade);
    const engine::vec4 priceColor = row.isMaxGrade || row.isMoneyEnough ? Look::White() : Look::Negative();
    if (holder.upgradeText) holder.upgradeText->color = priceColor;
    if (holder.upgradeImage) holder.upgradeImage->color = priceColor;
    holder.ShowAffordable(!row.isMaxGrade && row.isMoneyEnough);
    if (row.isMaxGrade) {
        SetText(holder.upgradeText, "MAX");
        if (holder.gradeProgress) holder.gradeProgress->SetFillAmount(1.0f);
        // Painting has an effect on the record here: a finished row asks for the body after it,
        // each time it is painted, except while the finish view is rotating by itself.
        if (!finishView_->IsAutoRotating() && gameDataManager) gameDataManager->AddNewPlanetData(i + 1);
    } else if (holder.gradeProgress) {
        holder.gradeProgress->SetFillAmount(static_cast<float>(progress.done) / static_cast<float>(progress.stage));
    }
    // ProgressOf stops at the last stage and never counts it as passed, so a finished body takes
    // the full number of pieces instead.
    const int passed = row.isMaxGrade ? static_cast<int>(pieces.size()) : progress.passed;
    SetText(holder.layerNumText, std::to_string(passed));
}

void ShopListView::UpdateViewsHolder(ShopListViewHolder& holder, int i) {
    // A recycled row may ask for an index the data does not have.
    if (i < 0 || i >= static_cast<int>(Data.size())) return;
    holder.index = i;
    holder.gameObject().SetName(fmt::format("Item_{0}", i));
    SetIcon(holder, i);
    const ShopListEntity& row = Data[static_cast<size_t>(i)];
    if (row.isLocked) {
        holder.ShowLockedLook();
        if (holder.uiEffect) holder.uiEffect->SetEffectFactor(1.0f);
        if (holder.mainBtn) holder.mainBtn->interactable = false;
        if (holder.adsUnlockBtn) holder.adsUnlockBtn->gameObject().SetActive(false);
        return;
    }
    SetText(holder.gradeNumText, std::to_string(row.grade));
    SetText(holder.productNumText, fmt::format("{0}/s", Constants::FormatBigMoneyListItem(row.product, galaxyIndex)));
    SetText(holder.upgradeText, Constants::FormatBigMoneyListItem(row.upgradeMoney, galaxyIndex));
    FillStage(holder, i);
    // Runs only for a row that still wears the lock, either from a locked body it showed before or
    // from LockForVideo.
    if (holder.lockImg && holder.lockImg->activeSelf()) {
        holder.ShowUnlockedLook();
        if (holder.uiEffect) holder.uiEffect->SetEffectFactor(0.0f);
        if (holder.mainBtn) holder.mainBtn->interactable = true;
        if (holder.adsUnlockBtn) holder.adsUnlockBtn->gameObject().SetActive(false);
    }
    SetGlowHand(holder, isShowGlowHand && i == 0);
    // Comes after the unlocked look on purpose: the galaxy's last body is in the record but stays
    // shut until its video is watched, so the lock must be put back over it.
    if (i == static_cast<int>(Data.size()) - 1 && !GameData::IsGalaxyLastPlanetUnlocked(galaxyIndex))
        LockForVideo(holder);
}

void ShopListView::OnLanguageChanged() {
    // A row's name is set with its icon, once per body it shows: forget which it shows.
    if (contentTrans) {
        for (engine::Transform* child : contentTrans->transform().children()) {
            if (auto* holder = child->gameObject().GetComponent<ShopListViewHolder>()) holder->coverIndex = -1;
        }
    }
    RefreshData();
}

// Differs from an ordinary locked row in that the video button is offered.
void ShopListView::LockForVideo(ShopListViewHolder& holder) const {
    holder.ShowLockedLook();
    SetShown(holder.lockImg, true);
    if (holder.adsUnlockBtn) holder.adsUnlockBtn->gameObject().SetActive(true);
    if (holder.mainBtn) holder.mainBtn->interactable = false;
}

void ShopListView::SetGlowHand(ShopListViewHolder& holder, bool shown) const {
    SetShown(holder.glowImgGo, shown);
    SetShown(holder.handImgGo, shown);
}

// Hints at the first upgrade only while the second body is locked and the first is at grade 100 or
// less. The flag covers later repaints; the direct call covers a row that is already filled.
void ShopListView::CheckGlowHand() {
    if (Data.size() < 2 || !Data[1].isLocked || Data[0].grade > kGlowHandMaxGrade) return;
    isShowGlowHand = true;
    if (ShopListViewHolder* first = HolderOf(0)) SetGlowHand(*first, true);
}

// Null when the list has no row object for the index, so callers must check.
ShopListViewHolder* ShopListView::HolderOf(int index) const {
    engine::GameObject* row = contentPanel ? contentPanel->RowFor(index) : nullptr;
    return row ? row->GetComponent<ShopListViewHolder>() : nullptr;
}

int ShopListView::NotMaxCount() const {
    return static_cast<int>(
        std::count_if(Data.begin(), Data.end(), [](const ShopListEntity& row) { return !row.isMaxGrade; }));
}

// Moves the camera without ever buying, unlike ClickUpgradeItemAt.
void ShopListView::FocusRowAt(int index) {
    if (index < 0 || index >= static_cast<int>(Data.size()) || index == mainCameraScript->GetShowIndex()) return;
    mainCameraScript->ShowPlanetView(index, false);
}

void ShopListView::ClickUpgradeItemAt(int index) {
    if (index < 0 || index >= static_cast<int>(Data.size())) return;
    // The selection follows the camera, also where it flew by itself (after an unlock).
    selectedIndex = mainCameraScript->GetShowIndex();
    mainCameraScript->ShowPlanetView(index, false);
    // A press on a body not in view only selects it. With body 0 in view, pressing row 2 flies
    // there, and a further press buys once the camera reports 2.
    if (index != selectedIndex) {
        selectedIndex = index;
        return;
    }
    if (!gameDataManager) return;
    if (gameDataManager->Purchase(index)) {
        if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayBubbleAudio();
    }
    // Repaints even when the purchase was refused, so the row shows the current state.
    RefreshData();
    // The hint ends with the first press that gets this far on row 0, whether or not the purchase
    // went through.
    if (index == 0 && isShowGlowHand) {
        isShowGlowHand = false;
        if (ShopListViewHolder* first = HolderOf(0)) SetGlowHand(*first, false);
    }
}

void ShopListView::ClickUnlockByAdsAt(int index) {
    engine::Log::Info(fmt::format("ClickUnlockByAdsAt: {0}", index));
    if (!ads_->HasVideoService()) return VideoOffTip::Show(world());
    // A service with a video at hand plays it on this very press.
    if (!ads_->IsAdsReady(2)) ads_->FillRewardAd();
    if (!ads_->IsAdsReady(2)) return;
    engine::Ref<ShopListView> self(this);
    // No failure callback is given: a video that fails leaves the body locked.
    ads_->ShowRewardVideo("UnlockPlanet", [self] {
        if (self) self->UnlockAdsSucc();
    }, nullptr);
}

void ShopListView::UnlockAdsSucc() {
    // Recorded before the repaint, because UpdateViewsHolder asks for this state and would lock
    // the row again.
    GameData::UnlockedGalaxyLastPlanet(GameData::GetCurrentGalaxyIndex());
    if (!contentPanel) return;
    const auto rows = contentPanel->liveRows();
    if (rows.empty()) return;
    if (auto* holder = rows.back().row->GetComponent<ShopListViewHolder>())
        UpdateViewsHolder(*holder, rows.back().index);
}
