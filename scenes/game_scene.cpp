#include "scenes/game_scene.h"

#include "bodies/vfx_helper.h"
#include "camera/analytics_reports.h"
#include "bodies/vfx_templates.h"
#include "camera/main_camera_rig.h"
#include "camera/my_control_script.h"
#include "camera/tap_hint_fader.h"
#include "core/game_data_manager.h"
#include "app/ui_factory.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/desktop_keys.h"
#include "game/galaxy_system.h"
#include "game/main_game_controller.h"
#include "game/main_canvas_controller.h"
#include "game/main_hud.h"
#include "progression/galaxy_map_layout.h"
#include "rewards/achievement_keeper.h"
#include "rewards/daily_rewards_keeper.h"
#include "rewards/show_meteor_time_script.h"
#include "scenes/generated_system.h"
#include "services/ads_manager.h"
#include "services/data_log_script.h"
#include "services/idle_ads_manager.h"
#include "services/native_share_helper.h"

namespace {

// The telescope's camera, its labels drawn under the telescope view's buttons, and the
// pointers to what flies off the screen.
void BuildTelescope(engine::World& world, MainCanvasController& hud) {
    UiFactory::CreateStretched(hud.gameObject(), "IndicatorView").transform().SetAsFirstSibling();
    engine::GameObject* view = hud.telescope.telescopeView.get();
    engine::GameObject* labels = view ? &UiFactory::CreateStretched(*view, "Indicators") : nullptr;
    if (labels) labels->transform().SetAsFirstSibling();
    hud.telescope.overlookCam = BuildTelescopeCamera(world, labels).GetComponent<engine::Camera>();
}

void BuildFillLight(engine::World& world) {
    // A faint light from the viewer's side keeps the night halves of the bodies readable.
    engine::GameObject& fill = world.CreateObject("Fill Light");
    auto* light = fill.AddComponent<engine::Light>();
    light->intensity = 0.25f;
    light->color = {0.6f, 0.7f, 1.0f};
    fill.transform().SetRotation(engine::Euler(25.0f, 10.0f, 0.0f));
}

}  // namespace

void BuildGameScene(engine::World& world) {
    BuildMainCamera(world);
    BuildFillLight(world);
    VfxHelper* vfxHelper = &BuildVfxHelper(world);
    // Rewarded videos: the one manager (the first one stays across loads) and the countdowns,
    // made before the screens that find them when they wake.
    world.CreateObject("AdsManager").AddComponent<AdsManager>();
    world.CreateObject("IdleAdsManager").AddComponent<IdleAdsManager>();
    world.CreateObject("AnalyticsReports").AddComponent<AnalyticsReports>();
    // The analytics session, when the game starts here rather than at the logo.
    world.CreateObject("DataLogScript").AddComponent<DataLogScript>();
    world.CreateObject("NativeShareHelper").AddComponent<NativeShareHelper>();
    engine::GameObject& container = world.CreateObject("MainContainer");
    BuildGalaxySystem(world, 1).transform().SetParent(&container.transform(), false);
    BuildGalaxyBackground(world, 1).transform().SetParent(&container.transform(), false);
    BuildCometShower(world, container.transform());
    // Production first: it loads the record when it wakes and drives the assembly from its start.
    container.AddComponent<GameDataManager>();
    // The achievements it loads when it wakes and saves after it.
    container.AddComponent<AchievementKeeper>();
    // The check-in's and the wheel's clocks the HUD asks when it starts.
    container.AddComponent<DailyRewardsKeeper>();
    auto* assembly = container.AddComponent<MainGameController>();
    engine::GameObject& touchControl = BuildTouchControl(world, assembly, vfxHelper);
    auto* hud = BuildMainHud(world).GetComponent<MainCanvasController>();
    // Taps on the view go to the 3D control, so the HUD leaves out its own tap area.
    hud->myControlScript = touchControl.GetComponent<MyControlScript>();
    // The planet list's last entry leads on to the next galaxy.
    if (engine::GameObject* slot = world.FindIncludingInactive("Canvas/BottomContainer/Face/ShopList/Content/NextGalaxyView")) {
        BuildNextGalaxyEntry(*slot);
    }
    BuildTelescope(world, *hud);
    hud->gameObject().AddComponent<DesktopKeys>();
    hud->gameObject().AddComponent<ShowMeteorTimeScript>();
    // In a landscape window the HUD keeps its portrait column and the 3D view fills the rest.
    hud->gameObject().GetComponent<engine::Canvas>()->maxAspect = engine::Canvas::kReference.x / engine::Canvas::kReference.y;
    if (hud->buffs.autoTouchBar) touchControl.AddComponent<TapHintFader>()->hint = &hud->buffs.autoTouchBar->gameObject();
}
