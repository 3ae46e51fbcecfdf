/*
 * Flies one tappable object at a time across the main view. Start works out the two ends of the
 * flight in screen pixels and starts a routine that checks every two seconds whether a flight is
 * due. ShowFlyer makes the object, sets isShowMeteorBtn and hands the movement to a tween; the
 * flag holds back further flights until the tween completes. A tap opens the gift but leaves the
 * tween running, so flights end in one place.
 */
#include "rewards/show_meteor_time_script.h"

#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/hud_widgets.h"
#include "rewards/gift_meteor_view.h"
#include "services/idle_ads_manager.h"

using engine::GameObject;
using engine::vec2;

namespace {

// The flight runs from beyond the top right corner to beyond the left edge, below the middle.
constexpr float kOutside = 400.0f;
constexpr float kRise = 329.0f;

}  // namespace

// References already set are kept; the scene is searched by name only for the missing ones.
void ShowMeteorTimeScript::Awake() {
    if (!idleAdsManager) {
        if (GameObject* ads = world().Find("IdleAdsManager")) idleAdsManager = ads->GetComponent<IdleAdsManager>();
    }
    if (!canvas) canvas = world().Find("Canvas");
    if (!mainView) mainView = world().Find("Canvas/MainView");
}

void ShowMeteorTimeScript::Start() {
    width = world().screen().width();
    height = world().screen().height();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // On a 1920 by 1080 screen the flight goes from (2320, 1409) to (-400, 211).
    starPos_x = w + kOutside;
    starPos_y = h + kRise;
    endPos_x = -kOutside;
    endPos_y = h * 0.5f - kRise;
    StartCoroutine(ShowMeteorRoutine());
}

engine::Routine ShowMeteorTimeScript::ShowMeteorRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(CheckSeconds);
        if (!isShowMeteorBtn && idleAdsManager && idleAdsManager->ShouldShowMeteorAds()) ShowFlyer();
    }
}

// The distance from the view's corner in pixels becomes canvas units: with the corner at (0, 100)
// and a scale of 2, pixel (400, 500) gives (200, 200). Without a view the pixels are returned as
// they are.
vec2 ShowMeteorTimeScript::FlyerPosition(vec2 screenPixels) const {
    const auto* view = mainView ? mainView->GetComponent<engine::RectTransform>() : nullptr;
    if (!view) return screenPixels;
    const float scale = view->CanvasScale();
    return (screenPixels - view->ScreenRect().min) / (scale > 0.0f ? scale : 1.0f);
}

void ShowMeteorTimeScript::ShowFlyer() {
    showStar = engine::Random::Range(0, 3);
    const bool firstTime = engine::PlayerPrefs::GetInt(IS_FIRST_SHOW_METEOR, 0) == 0;
    if (firstTime) {
        engine::PlayerPrefs::SetInt(IS_FIRST_SHOW_METEOR, 1);
        showStar = 0;
    }
    GameObject* flyer = world().Instantiate(FlyerTemplates[static_cast<size_t>(showStar)],
                                            mainView ? &mainView->transform() : nullptr);
    auto* rect = flyer ? flyer->GetComponent<engine::RectTransform>() : nullptr;
    auto* button = flyer ? flyer->GetComponent<engine::Button>() : nullptr;
    // isShowMeteorBtn is still false here, so a later check can try again.
    if (!rect || !button) {
        if (flyer) world().Destroy(flyer);
        return;
    }
    BindClick(*button, this, &ShowMeteorTimeScript::OnMeteorClick);
    if (firstTime && flyer->transform().childCount() > 0) flyer->transform().GetChild(0)->gameObject().SetActive(true);
    adsMeteorBtn = button;
    isShowMeteorBtn = true;
    flyer->SetActive(true);
    // FlyerPosition measures from the view's lower left corner, so both anchors must sit there.
    rect->anchorMin = rect->anchorMax = vec2(0.0f);
    rect->anchoredPosition = FlyerPosition({starPos_x, starPos_y});
    // The flight may outlast the flyer or this component, so the tween holds Refs and tests them
    // before use.
    engine::Ref<engine::RectTransform> moving(rect);
    engine::Ref<ShowMeteorTimeScript> self(this);
    world()
        .tweens()
        .To<vec2>([moving] { return moving ? moving->anchoredPosition : vec2(0.0f); },
                  [moving](const vec2& at) {
                      if (moving) moving->anchoredPosition = at;
                  },
                  FlyerPosition({endPos_x, endPos_y}), FlightSeconds)
        .OnComplete([self, moving] {
            if (moving) moving->world().Destroy(&moving->gameObject());
            if (!self) return;
            self->isShowMeteorBtn = false;
            if (self->idleAdsManager) self->idleAdsManager->EndMeteorAds();
        });
}

void ShowMeteorTimeScript::OnMeteorClick() {
    GameObject* gift = world().Instantiate(GiftMeteorView::TemplatePath, canvas ? &canvas->transform() : nullptr);
    meteorAdsTrans = gift;
    // showStar still belongs to the tapped flyer, as no other is launched before its flight ends.
    if (auto* view = gift ? gift->GetComponent<GiftMeteorView>() : nullptr) view->SetType(showStar);
    // The hidden flyer finishes its flight, so the next one waits for the whole crossing.
    if (adsMeteorBtn) {
        adsMeteorBtn->interactable = false;
        adsMeteorBtn->gameObject().SetActive(false);
    }
}
