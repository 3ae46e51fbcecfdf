/*
 * Flies a handful of icons from the effect's centre to a balance icon, then reports back and
 * destroys itself. Awake finds the targets that were not set, StartCollectEffect starts one
 * Collect routine, and Collect creates the icons and gives each to Fly, which only queues its
 * tweens. Collect then waits a fixed time instead of watching the tweens, so the timing constants
 * have to agree.
 */
#include "game/collect_effect_script.h"

#include "app/look.h"
#include "core/constants.h"
#include "core/game_data_manager.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"

using engine::GameObject;
using engine::vec2;

namespace {

constexpr float kScatter = 200.0f;
constexpr float kScatterSeconds = 0.3f;
constexpr float kFlySeconds = 0.5f;
// Longer than the 0.3 second scatter, so the two tweens do not write the same position at once.
constexpr float kFlyDelay = 0.4f;
// Must outlast the tweens: the flight to the target ends at 0.4 + 0.5 = 0.9 seconds, inside this
// 1.0.
constexpr double kFlightSeconds = 1.0;
constexpr float kCoinSize = 56.0f;

// Screen pixels per reference pixel of the canvas above `object`.
float ScaleOf(const GameObject& object) {
    // The search starts at the object itself and stops at the nearest canvas; with none, pixels
    // and units count as equal.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) return canvas->scaleFactor();
    }
    return 1.0f;
}

engine::RectTransform* RectAt(engine::World& world, const char* path) {
    GameObject* object = world.FindIncludingInactive(path);
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void CollectEffectScript::Awake() {
    if (!endPointTrans) endPointTrans = RectAt(world(), "Canvas/MainView/Balance/AtomIcon");
    if (!endPointTrans2) endPointTrans2 = RectAt(world(), "Canvas/MainView/TopBar/DiamondView/DiamondIcon");
    if (!moneyText) {
        GameObject* text = world().FindIncludingInactive("Canvas/MainView/Balance/AtomText");
        moneyText = text ? text->GetComponent<engine::Text>() : nullptr;
    }
}

void CollectEffectScript::StartCollectEffect(int type, std::function<void()> collectedCallback) {
    if (isRuning) return;
    isRuning = true;
    StartCoroutine(Collect(type, std::move(collectedCallback)));
}

void CollectEffectScript::Fly(GameObject& copy, engine::RectTransform* end) {
    auto* rect = copy.GetComponent<engine::RectTransform>();
    // The tween closures hold a Ref, so a tween that outlives its icon reads zero and writes
    // nothing.
    engine::Ref<engine::RectTransform> moved(rect);
    auto get = [moved] { return moved ? moved->anchoredPosition : vec2(0.0f); };
    auto set = [moved](const vec2& value) {
        if (moved) moved->anchoredPosition = value;
    };
    // Each axis moves by up to 2 * 200 = 400 units either way.
    const vec2 scatter = vec2(engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-2.0f, 2.0f)) * kScatter;
    engine::TweenManager& tweens = world().tweens();
    tweens.To<vec2>(get, set, rect->anchoredPosition + scatter, kScatterSeconds).SetTarget(*rect);
    if (!end) return;
    // ScreenRect is in pixels and anchoredPosition in canvas units: 600 pixels at scale 2 become
    // 300 units. Added to the position it was measured from, the offset lands on the target
    // whatever the scatter was.
    const vec2 offset = (end->ScreenRect().center() - rect->ScreenRect().center()) / ScaleOf(copy);
    tweens.To<vec2>(get, set, rect->anchoredPosition + offset, kFlySeconds).SetDelay(kFlyDelay).SetTarget(*rect);
}

engine::Routine CollectEffectScript::Collect(int type, std::function<void()> collected) {
    std::function<void()> callback = std::move(collected);
    if (GameObject* container = world().Find("MainContainer")) {
        if (auto* production = container->GetComponent<GameDataManager>()) {
            SetText(moneyText, Constants::FormatBigMoney(production->nowAllPlanetData.atomNum, production->moneyNumLevel));
        }
    }
    co_await engine::NextFrame();
    engine::RectTransform* end = type == 1 ? endPointTrans2.get() : endPointTrans.get();
    for (int i = 0; i < coinCount; ++i) {
        GameObject& copy = HudWidgets::Child(gameObject(), type == 1 ? "Diamond" : "Coin", {0.5f, 0.5f},
                                             {0.0f, 0.0f}, vec2(kCoinSize));
        HudWidgets::Picture(copy, type == 1 ? "UI/Icons/Diamond" : "UI/Icons/Atom",
                            type == 1 ? Look::Diamond() : Look::Atom())
            .raycastTarget = false;
        coinGoList.emplace_back(&copy);
        Fly(copy, end);
    }
    co_await engine::WaitForSeconds(kFlightSeconds);
    for (auto& copy : coinGoList) SetShown(copy.get(), false);
    co_await engine::NextFrame();
    for (auto& copy : coinGoList) {
        if (copy) world().Destroy(copy.get());
    }
    coinGoList.clear();
    isRuning = false;
    if (callback) callback();
    // Comes last because the routine belongs to this object; the callback has to run before the
    // object goes.
    world().Destroy(&gameObject());
}

GameObject& BuildCollectEffectView(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "CollectEffectView");
    root.AddComponent<CollectEffectScript>();
    return root;
}
