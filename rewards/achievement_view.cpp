/*
 * Shows the achievement list from a sorted snapshot of the live records. InitView takes the
 * snapshot, loads one picture per key and gives the recycling list a callback, through which
 * ScrollChange binds a cell whenever a row is filled. Claims reach the snapshot through
 * RecordChanged, so rows keep their places until InitView runs again.
 */
#include "rewards/achievement_view.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "game/main_canvas_controller.h"
#include "rewards/achievement_data.h"
#include "rewards/achievement_item.h"

void AchievementView::OnEnable() {
    if (!panelView) return;
    engine::Transform& panel = panelView->transform();
    // Shrinks the panel before the tween starts, so each opening grows from PopInScale to full
    // size.
    panel.SetLocalScale(engine::vec3(PopInScale));
    engine::TweenScale(panel, 1.0f, PopInSeconds);
}

void AchievementView::SetMainCanvas(MainCanvasController* hud) { mainCanvasController = hud; }

std::string AchievementView::PlanetSpritePath(int galaxy, const std::string& key) {
    // The first and fifth galaxies name their pictures after the body; the others number them.
    const bool named = galaxy == 1 || galaxy == 5 || key.empty();
    // Only the last character is used: in galaxy 2 a key ending in 7 gives "Sprites/Planets2/7".
    // An empty key counts as named, because size() - 1 would wrap around and substr would throw.
    return fmt::format("Sprites/Planets{0}/{1}", galaxy, named ? key : key.substr(key.size() - 1));
}

void AchievementView::InitView() {
    nowAchdata = AchievementData::AllAchDicSort(AchievementData::GetInstance().allAchDic);
    const int galaxy = GameData::GetCurrentGalaxyIndex();
    keys.clear();
    planetSprites.clear();
    for (const auto& [key, record] : nowAchdata.entries()) {
        keys.push_back(key);
        planetSprites.push_back(world().resources().Load<engine::Sprite>(PlanetSpritePath(galaxy, key)));
    }
    cellCount = static_cast<int>(keys.size());
    if (!achievementScrollView) return;
    // The list keeps the callback, so it captures a Ref that can be tested rather than a bare
    // this.
    engine::Ref<AchievementView> self(this);
    achievementScrollView->fillRow = [self](engine::GameObject& cell, int index) {
        // List rows count from 0 and ScrollChange from 1, so row 0 is passed as 1.
        if (self) self->ScrollChange(cell, index + 1);
    };
    achievementScrollView->ResetItems(cellCount);
    achievementScrollView->ScrollTo(0);
}

void AchievementView::ScrollChange(engine::GameObject& cell, int index) {
    auto* item = cell.GetComponent<AchievementItem>();
    const size_t i = static_cast<size_t>(index - 1);
    // For index 0 the subtraction wraps to a huge size_t; the checks reject it before i is used.
    if (!item || index < 1 || i >= keys.size()) return;
    item->achievementView = this;
    item->key = keys[i];
    cell.SetName(fmt::format("Item_{0}", item->key));
    if (const AchData* record = nowAchdata.Find(item->key)) item->achData = *record;
    // planetSprites is filled in step with keys, so the same index fits both.
    if (item->achievementBG_Image) item->achievementBG_Image->sprite = planetSprites[i];
    item->CellInit();
}

// Overwrites the snapshot's record in place, without sorting again, so the list does not jump
// under the player after a claim.
void AchievementView::RecordChanged(const std::string& key) {
    const AchData* live = AchievementData::GetInstance().allAchDic.Find(key);
    if (AchData* shown = nowAchdata.Find(key); shown && live) *shown = *live;
}

void AchievementView::Close() {
    // Claims made while the list was open may have used up the last ready record.
    if (mainCanvasController) mainCanvasController->RefreshAchievementRedPoint();
    gameObject().SetActive(false);
}
