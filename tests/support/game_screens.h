#pragma once
// Every screen of the game as a player reaches it, for the tests that read or draw them all:
// the scene it is in and what opens it there (nothing for the scene's own screen). One table,
// so the text-fit check and the screenshots cover the same screens.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/main_canvas_controller.h"
#include "progression/galaxy_view.h"
#include "rewards/shop_canvas_controller.h"

namespace test_support {

struct GameScreen {
    std::string name;  // also the screenshot's file name
    const char* scene;
    std::function<void(engine::World&)> open;
};

inline MainCanvasController& Hud(engine::World& world) { return *world.Find("Canvas")->GetComponent<MainCanvasController>(); }

inline void OverHud(engine::World& world, const char* path) { Hud(world).popups.OpenView(path); }

inline void OnMap(engine::World& world, void (GalaxyView::*click)()) {
    (world.Find("Canvas/GalaxyView")->GetComponent<GalaxyView>()->*click)();
}

inline void Shop(engine::World& world, void (ShopCanvasController::*tab)()) {
    engine::GameObject* shop = world.Instantiate("Views/ShopCanvas");
    if (tab && shop) (shop->GetComponent<ShopCanvasController>()->*tab)();
}

inline const std::vector<GameScreen>& GameScreens() {
    static const std::vector<GameScreen> screens = [] {
        std::vector<GameScreen> list{
            {"hud", "MyGame", {}},
            {"shop_skins", "MyGame", [](engine::World& w) { Shop(w, &ShopCanvasController::ShowSkins); }},
            {"shop_equipment", "MyGame", [](engine::World& w) { Shop(w, &ShopCanvasController::ShowEquipment); }},
            {"galaxy_map", "MyGalaxy", {}},
            {"galaxy_lock_tip", "MyGalaxy",
             [](engine::World& w) { w.Find("Canvas/GalaxyView")->GetComponent<GalaxyView>()->ShowGalaxyLockTip(4); }},
            {"settings", "MyGalaxy", [](engine::World& w) { OnMap(w, &GalaxyView::SettingBtnOnClick); }},
            {"black_hole", "MyGalaxy", [](engine::World& w) { OnMap(w, &GalaxyView::BlackHoleOnClick); }},
            {"tips", "MyTrivia", {}},
            {"single_planet", "MyPlanet", {}}};
        list.push_back({"AchievementView", "MyGame", [](engine::World& w) { Hud(w).ClickShowAchievementView(); }});
        list.push_back({"StatisticsView", "MyGame", [](engine::World& w) { Hud(w).ClickStatisticsBtn(); }});
        for (const char* view : {"AutoTapView", "BonusAdsView", "BoostAdsView", "CheckInView",
                                 "ConversionView", "GiftMeteorView", "LevelUpView", "OfflineMoneyView", "ShopSmallView",
                                 "UpSatelliteView", "WheelNormalView", "WheelSmallView"}) {
            const std::string path = std::string("Views/Main/") + view;
            list.push_back({view, "MyGame", [path](engine::World& w) { OverHud(w, path.c_str()); }});
        }
        return list;
    }();
    return screens;
}

}  // namespace test_support
