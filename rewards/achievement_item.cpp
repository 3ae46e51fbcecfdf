/*
 * Draws one achievement cell from its own copy of a record and carries out the claim on the live
 * one. CellInit only reads achData, so whoever fills the cell sets that first. A click leads to
 * Claim either directly or through the reward video, and Claim advances the record, pays, saves,
 * updates the view's copy and redraws the cell.
 */
#include "rewards/achievement_item.h"

#include <climits>

#include <fmt/format.h>

#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/video_button.h"
#include "game/main_canvas_controller.h"
#include "rewards/achievement_data.h"
#include "rewards/achievement_view.h"

namespace {

// Multiplies in 64 bits before clamping to 0 through INT_MAX: a reward of 20 claimed with 3 pays
// 60.
int TimesReward(int reward, int multiplier) {
    const long long total = static_cast<long long>(reward) * multiplier;
    return total > INT_MAX ? INT_MAX : total < 0 ? 0 : static_cast<int>(total);
}

}  // namespace

void AchievementItem::Awake() { ads_ = Port<RewardVideo>::InScene(world()); }

void AchievementItem::SetButton(bool enabled, const std::shared_ptr<engine::Sprite>& look) {
    if (!achievement_Btn) return;
    achievement_Btn->interactable = enabled;
    if (auto* image = achievement_Btn->gameObject().GetComponent<engine::Image>()) image->sprite = look;
}

// Runs for a newly bound record and again after a claim, so it sets each element both ways; a
// reused cell would otherwise keep parts of the record it showed before.
void AchievementItem::CellInit() {
    const bool firstGalaxy = GameData::GetCurrentGalaxyIndex() == 1;
    SetText(achievementName_Text,
            MyLanguageHelper::GetI2Text(firstGalaxy ? fmt::format("Planet_{0}", achData.name) : achData.name));
    SetText(achievementIntroduction_Text, FormatTerm("AchievementLayout", std::to_string(achData.level)));
    SetText(achievementDimand_Text, fmt::format("x{0}", achData.rewardNumber));
    SetText(achievementLV_Text, fmt::format("LV{0}", achData.level));

    // A reused cell stops waiting for the video of the record it showed before.
    readyPoll_.Stop();
    // With maxLevel 3, the claims at levels 0 to 2 are plain and the one at level 3 needs the
    // video; after that isMaxLevel is set and the finished text shows instead.
    const bool videoClaim = !achData.isMaxLevel && achData.level == achData.maxLevel;
    SetShown(Ads, videoClaim);
    SetShown(NoAds, !achData.isMaxLevel && !videoClaim);
    SetShown(finishTextGo, achData.isMaxLevel);
    if (videoClaim) {
        SetButton(false, noGetBtnSprite);
        readyPoll_ = StartCoroutine(VideoButton::EnableWhenReady(ads_, achievement_Btn));
    }

    nowProgress = static_cast<float>(achData.progressNumber);
    targetProgress = static_cast<float>(achData.targetNumber);
    if (achievementProgress_Image) {
        // 3 points of 4 fill 0.75 of the bar; a target of 0 shows it full and avoids the division.
        achievementProgress_Image->SetFillAmount(targetProgress > 0.0f ? nowProgress / targetProgress : 1.0f);
    }
    // Decides the button at drawing time; a video poll started above may enable it later.
    SetButton(achData.isGet, achData.isGet ? isGetBtnSprite : noGetBtnSprite);
    if (rewardImage) rewardImage->sprite = achData.isGet ? diamondGrey : diamondWhite;
}

void AchievementItem::GetPriceBtnClick() {
    if (achData.maxLevel != achData.level) {
        Claim(1);
        return;
    }
    BindReward(*ads_, "Achieve", this, &AchievementItem::GetSucc);
}

void AchievementItem::GetSucc() { Claim(VideoMultiplier); }

void AchievementItem::Claim(int multiplier) {
    AchievementData& data = AchievementData::GetInstance();
    // Looked up afresh because achData is a copy and may be behind the live record, for example
    // once a video has played.
    const AchData* live = data.allAchDic.Find(key);
    if (!live) return;
    const int reward = live->rewardNumber;
    // Diamonds are added only after the record has accepted the claim, so a second click on a
    // spent record pays nothing.
    if (!data.ReceiveReward(key)) return;
    Constants::AddDiamondCount(TimesReward(reward, multiplier));
    // The claim and its diamonds reach the disk together, so a crash cannot pay it twice.
    data.SaveAchData(data.loadedId());
    engine::PlayerPrefs::Save();
    if (AchievementView* view = achievementView.get()) {
        if (MainCanvasController* hud = view->mainCanvasController.get()) {
            // The effect may finish after the HUD is gone, so its callback holds a Ref and checks
            // it.
            engine::Ref<MainCanvasController> owner(hud);
            hud->popups.PlayCollectEffect(HudPopups::DiamondEffect, [owner] {
                if (owner) owner->RefreshDiamond();
            });
        }
        // Without this the view would hand the old record back when the cell is scrolled out and
        // in again.
        view->RecordChanged(key);
    }
    // The cell's own copy has to be renewed before CellInit, which draws from it.
    if (const AchData* now = data.allAchDic.Find(key)) achData = *now;
    CellInit();
}
