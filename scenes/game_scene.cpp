#include "scenes/game_scene.h"

#include "bodies/vfx_helper.h"
#include "camera/analytics_reports.h"
#include "bodies/vfx_templates.h"
#include "camera/main_camera_rig.h"
#include "camera/my_control_script.h"
#include "camera/tap_hint_fader.h"
#include "camera/telescope_script.h"
#include "core/game_data_manager.h"
#include "app/ui_factory.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "app/look.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/desktop_keys.h"
#include "game/galaxy_system.h"
#include "game/hud_widgets.h"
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

// The fact sheet of the body in the middle of the telescope, on a plate at the top left.
engine::GameObject& BuildFactSheet(engine::GameObject& view) {
    engine::GameObject& plate = HudWidgets::Child(view, "FactSheet", {0.0f, 1.0f}, {Look::SafeMargin, -216.0f}, {720.0f, 300.0f});
    HudWidgets::Panel(plate, Look::PanelCornerRadius);
    plate.GetComponent<engine::Image>()->raycastTarget = false;  // taps go on to the bodies behind
    engine::Text& text = HudWidgets::Label(plate, "Text", "", Look::TextSmall, Look::White(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                           {672.0f, 268.0f}, engine::TextAnchor::MiddleLeft);
    text.wrap = true;
    plate.SetActive(false);
    return plate;
}

// The share glyph: three dots, the first joined to the other two.
void ShareGlyph(engine::GameObject& button) {
    constexpr engine::vec2 kDots[3]{{-18.0f, 0.0f}, {18.0f, 20.0f}, {18.0f, -20.0f}};
    for (int end = 1; end <= 2; ++end) {
        const engine::vec2 from = kDots[0], to = kDots[end];
        const engine::vec2 middle = (from + to) * 0.5f;
        engine::GameObject& bar = HudWidgets::Child(button, "Bar", {0.5f, 0.5f}, middle, {glm::length(to - from), 6.0f});
        bar.transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, glm::degrees(std::atan2(to.y - from.y, to.x - from.x))));
        HudWidgets::Picture(bar, "UI/Square", Look::White()).raycastTarget = false;
    }
    for (const engine::vec2& dot : kDots) {
        HudWidgets::Picture(HudWidgets::Child(button, "Dot", {0.5f, 0.5f}, dot, engine::vec2(22.0f)), "UI/Circle", Look::White())
            .raycastTarget = false;
    }
}

// Shares what the telescope shows, with the game's line.
void BuildShareButton(engine::GameObject& view, NativeShareHelper& share) {
    engine::Button& button =
        HudWidgets::RoundButton(view, "ShareBtn", {0.5f, 0.0f}, {0.0f, Look::SafeMargin + 24.0f}, Look::PrimaryButtonHeight, "");
    ShareGlyph(button.gameObject());
    const engine::Ref<NativeShareHelper> helper(&share);
    button.AddListener([helper] {
        if (helper) helper->ShareScreenshotWithText(helper->share_body);
    });
}

// The telescope's camera, its labels drawn under the telescope view's buttons, the fact sheet
// and the share button, and the pointers to what flies off the screen.
void BuildTelescope(engine::World& world, MainCanvasController& hud, NativeShareHelper& share) {
    UiFactory::CreateStretched(hud.gameObject(), "IndicatorView").transform().SetAsFirstSibling();
    engine::GameObject* view = hud.telescope.telescopeView.get();
    engine::GameObject* labels = view ? &UiFactory::CreateStretched(*view, "Indicators") : nullptr;
    if (labels) labels->transform().SetAsFirstSibling();
    engine::GameObject& telescope = BuildTelescopeCamera(world, labels);
    hud.telescope.overlookCam = telescope.GetComponent<engine::Camera>();
    if (!view) return;
    auto* facts = telescope.AddComponent<TelescopeScript>();
    facts->telescopeCamera = hud.telescope.overlookCam;
    facts->simpleText = &BuildFactSheet(*view);
    BuildShareButton(*view, share);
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
    auto* share = world.CreateObject("NativeShareHelper").AddComponent<NativeShareHelper>();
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
    BuildTelescope(world, *hud, *share);
    hud->gameObject().AddComponent<DesktopKeys>();
    hud->gameObject().AddComponent<ShowMeteorTimeScript>();
    // In a landscape window the HUD keeps its portrait column and the 3D view fills the rest.
    hud->gameObject().GetComponent<engine::Canvas>()->maxAspect = engine::Canvas::kReference.x / engine::Canvas::kReference.y;
    if (hud->buffs.autoTouchBar) touchControl.AddComponent<TapHintFader>()->hint = &hud->buffs.autoTouchBar->gameObject();
}
