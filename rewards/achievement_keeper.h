#pragma once
// The game scene's link to the achievement records, on "MainContainer": the production loads
// and saves them through it, the bodies' completed layers and finished bodies add their points
// through it, and the HUD asks it whether its red point shows.
#include <string>

#include "bodies/body_reports.h"
#include "core/achievement_store.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/hud_ports.h"

class MainCanvasController;

class AchievementKeeper : public engine::Component,
                          public AchievementStore,
                          public BodyReports,
                          public AchievementRecords {
public:
    void InitData(int id) override;
    void SaveAchData(int id) override;
    void AddAchievementProgress(const std::string& key, int progress) override;
    bool AchIsReceive() override;
    void ClearAllData() override;

protected:
    void Awake() override;

private:
    engine::Ref<MainCanvasController> hud_;
};
