/*
 * Passes the scene's achievement calls on to the single AchievementData instance, supplying the
 * world's resources for loading. It holds no records itself, only the HUD found in Awake.
 */
#include "rewards/achievement_keeper.h"

#include "engine/scene/world.h"
#include "game/main_canvas_controller.h"
#include "rewards/achievement_data.h"

void AchievementKeeper::Awake() {
    if (engine::GameObject* canvas = world().Find("Canvas")) hud_ = canvas->GetComponent<MainCanvasController>();
}

void AchievementKeeper::InitData(int id) { AchievementData::GetInstance().InitData(id, world().resources()); }

void AchievementKeeper::SaveAchData(int id) { AchievementData::GetInstance().SaveAchData(id); }

// The red point is refreshed after each call, whether or not the points made a record claimable.
void AchievementKeeper::AddAchievementProgress(const std::string& key, int progress) {
    AchievementData::GetInstance().SetProgress(key, progress);
    if (hud_) hud_->RefreshAchievementRedPoint();
}

bool AchievementKeeper::AchIsReceive() { return AchievementData::GetInstance().AchIsReceive(); }

void AchievementKeeper::ClearAllData() { AchievementData::GetInstance().ClearAllData(); }
