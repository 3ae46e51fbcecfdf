#pragma once
// Boots the real "MyGame" scene on a fresh in-memory store and plays it through input:
// clicks land on a button's centre like a finger would, and time passes frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_data_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_ports.h"
#include "game/main_canvas_controller.h"
#include "game/main_game_controller.h"
#include "game/shop_list_view.h"
#include "scenes/game_registry.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"
#include "tests/support/haptics_log.h"

// A rewarded-video service that is ready at once and reports every video as watched.
class FakeAds : public engine::Component, public RewardVideo {
public:
    bool ready = true;
    bool watched = true;
    int fills = 0;
    std::vector<std::string> shown;

    bool IsAdsReady(int type) override { return type == 2 && ready; }
    bool HasVideoService() override { return true; }
    void FillRewardAd() override { ++fills; }
    void ShowRewardVideo(const std::string& videoType, std::function<void()> sucAction,
                         std::function<void()> failAction) override {
        shown.push_back(videoType);
        if (watched && sucAction) sucAction();
        if (!watched && failAction) failAction();
    }
};

// The collect effect: pays when its (instant) animation ends, then removes itself.
class FakeCollectEffect : public engine::Component, public CollectEffect {
public:
    void StartCollectEffect(int type, std::function<void()> collectedCallback) override {
        lastType = type;
        if (collectedCallback) collectedCallback();
        world().Destroy(&gameObject());
    }
    int lastType = -1;
};

class HudFixture : public ::testing::Test {
protected:
    HudFixture() {
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        // The day's check-in is taken (a claim dated far ahead), so no calendar covers the HUD;
        // the check-in's own tests clear it.
        engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31 23:59:59");
        RegisterGame(world);
    }

    void Boot() {
        world.scenes().LoadSceneImmediately("MyGame");
        Frames(2);
        Bind();
    }
    void Reload() {
        world.scenes().LoadSceneImmediately("MyGame");
        Frames(2);
        Bind();
    }
    void Bind() {
        hud = world.Find("Canvas")->GetComponent<MainCanvasController>();
        manager = world.Find("MainContainer")->GetComponent<GameDataManager>();
        controller = world.Find("MainContainer")->GetComponent<MainGameController>();
        list = world.Find("Canvas")->GetComponentInChildren<ShopListView>();
    }
    // Production stands still, so only taps and purchases move the balance.
    void StopProduction() { manager->StopCoroutine(manager->addAtomCorou); }
    FakeAds& AddAds() {
        engine::GameObject& object = world.CreateObject("Ads");
        world.DontDestroyOnLoad(object);
        return *object.AddComponent<FakeAds>();
    }
    void RegisterCollectEffect() {
        world.resources().RegisterTemplate("Views/Main/CollectEffectView", [](engine::World& w) -> engine::GameObject& {
            engine::GameObject& effect = w.CreateObject("CollectEffectView");
            effect.AddComponent<FakeCollectEffect>();
            return effect;
        });
    }

    void Frames(int count) { test_support::StepFrames(world, count); }
    void Seconds(double seconds) { test_support::StepSeconds(world, seconds); }

    engine::GameObject* Object(const std::string& path) const { return world.FindIncludingInactive(path); }
    bool Shown(const std::string& path) const {
        const engine::GameObject* object = Object(path);
        return object && object->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        const engine::GameObject* object = Object(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    // A finger down and up at the centre of the object's rect.
    void Click(const std::string& path) {
        engine::GameObject* object = Object(path);
        ASSERT_NE(object, nullptr) << path;
        const engine::vec2 point = object->GetComponent<engine::RectTransform>()->ScreenRect().center();
        TapAt(point);
    }
    void TapAt(engine::vec2 point) {
        world.input().PressTouch(0, point);
        Frames(1);
        world.input().ReleaseTouch(0, point);
        Frames(1);
    }
    int Atoms() const { return manager->nowAllPlanetData.atomNum; }
    PlanetData& Sun() { return manager->nowAllPlanetData.planetList1[0]; }

    static constexpr const char* kRows = "Canvas/BottomContainer/Face/ShopList/Content/";
    static std::string Row(int index) { return std::string(kRows) + "Item_" + std::to_string(index); }

    FreshStore store;
    engine::World world;
    HapticsLog hapticsLog;
    std::vector<engine::HapticKind>& haptics = hapticsLog.kinds;
    MainCanvasController* hud = nullptr;
    GameDataManager* manager = nullptr;
    MainGameController* controller = nullptr;
    ShopListView* list = nullptr;
};
