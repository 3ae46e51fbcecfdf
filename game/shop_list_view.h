#pragma once
// The planet list in the HUD's bottom panel: one row per body of the current galaxy with its
// icon, name, grade, progress through the current stage, stages passed, production and the
// price of the next purchase. The first tap on a row flies the camera to the body, the next
// buys. Rows of bodies not yet unlocked are locked, the galaxy's last body wants one video
// first, and a body shown at its maximum unlocks the next. Sits on the list's viewport beside
// the scroll view and the recycling list adapter, which make row views only for visible rows.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/language_listener.h"
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/sprite.h"
#include "game/finish_view_state.h"
#include "game/hud_ports.h"
#include "game/planet_viewer.h"
#include "game/shop_list_entity.h"
#include "game/shop_list_view_holder.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine
class GameDataManager;

class ShopListView : public engine::Component, public ShopRowActions, public LanguageListener {
public:
    // The row template.
    engine::RecyclingList::RowBuilder itemPrefab;
    std::vector<ShopListEntity> Data;
    int selectedIndex = 0;
    // The list file of galaxy g is entry g - 1 ("ShopList/galaxy_{g}").
    std::vector<std::string> jsonTextAssets;
    engine::Ref<GameDataManager> gameDataManager;
    Port<PlanetViewer> mainCameraScript;
    bool isShowGlowHand = false;
    int galaxyIndex = 1;
    engine::Ref<engine::RectTransform> contentTrans;
    engine::Ref<engine::GameObject> nextGalaxyView;
    Port<NextGalaxyEntry> nextGalaxyItem;
    engine::Ref<engine::ScrollRect> scrollRect;
    // The recycling list adapter.
    engine::Ref<engine::RecyclingList> contentPanel;
    // Icons by row, loaded the first time the row is shown.
    std::map<int, std::shared_ptr<engine::Sprite>> spritesLoadDict;

    void RefreshData();
    void ClickUpgradeItemAt(int index) override;
    // The camera shows the focused row's body, as a first tap on the row would, so Enter buys it.
    void FocusRowAt(int index) override;
    void ClickUnlockByAdsAt(int index) override;
    void UnlockAdsSucc();
    void UpdateViewsHolder(ShopListViewHolder& holder, int i);
    // The rows on show take their names again, in the new language.
    void OnLanguageChanged() override;

    // Where a grade stands in a piece table: `done` of `stage` grades of the current stage,
    // after `passed` whole stages.
    struct StageProgress {
        int done = 0;
        int stage = 1;
        int passed = 0;
    };
    static StageProgress ProgressOf(std::span<const int> pieces, int grade);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    bool LoadListFile();
    void FillModels();
    void CheckGlowHand();
    void SetGlowHand(ShopListViewHolder& holder, bool shown) const;
    void SetIcon(ShopListViewHolder& holder, int i);
    void FillStage(ShopListViewHolder& holder, int i);
    void LockForVideo(ShopListViewHolder& holder) const;
    ShopListViewHolder* HolderOf(int index) const;
    int NotMaxCount() const;

    Port<FinishViewState> finishView_;
    Port<RewardVideo> ads_;
};
