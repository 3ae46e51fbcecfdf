#pragma once
// The achievement screen, "Views/Main/AchievementView" under the HUD: the galaxy's
// achievements in a recycling list, claimable ones first. The HUD creates it once and then
// shows it (InitView) on every press of its achievement button; closing hides it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/hud_ports.h"
#include "rewards/ach_data.h"

namespace engine {
class GameObject;
class RecyclingList;
}  // namespace engine

class AchievementView : public engine::Component, public AchievementScreen {
public:
    static constexpr float PopInScale = 0.25f;
    static constexpr float PopInSeconds = 0.3f;

    engine::Ref<engine::RecyclingList> achievementScrollView;
    engine::Ref<engine::GameObject> panelView;
    int cellCount = 0;
    std::vector<std::string> keys;
    std::vector<std::shared_ptr<engine::Sprite>> planetSprites;
    engine::Ref<MainCanvasController> mainCanvasController;
    AchDictionary nowAchdata;

    void SetMainCanvas(MainCanvasController* hud) override;
    void InitView() override;
    // The list's callback for a cell and its 1-based index.
    void ScrollChange(engine::GameObject& cell, int index);
    void Close();
    // The picture of the record `key` in `galaxy`.
    static std::string PlanetSpritePath(int galaxy, const std::string& key);
    // A claim changed the live record `key`: the list's copy follows it.
    void RecordChanged(const std::string& key);

protected:
    void OnEnable() override;
};
