/*
 * Runs the boost and auto-tap countdowns on the owner component and turns their callbacks into
 * store writes, label texts and calls on the host. A purchase works out a new total from the
 * seconds left and passes it to the same restart methods that Resume feeds from the store.
 */
#include "game/hud_buffs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/buffs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hud_widgets.h"

namespace {

// The boost ends one second after showing 00:00; auto-tap once its last second is tapped.
constexpr int kBoostLastSecond = -1;
constexpr int kAutoTapLastSecond = 0;
constexpr int kTapsPerSecond = 4;

std::string MinutesSeconds(int seconds) {
    // The boost counts down to -1, which shows as 00:00; 125 shows as 02:05.
    const int shown = std::max(seconds, 0);
    return fmt::format("{0:02}:{1:02}", shown / 60, shown % 60);
}


}  // namespace

// The callbacks capture this, so the object must stay at its address for as long as the timers can
// call them.
HudBuffs::HudBuffs(engine::Component& owner, BuffHost& host)
    : owner_(owner), host_(host), boost_(1, kBoostLastSecond), auto_(kTapsPerSecond, kAutoTapLastSecond) {
    boost_.onSecond = [this](int left) {
        Buffs::SetBoostLeftTime(left);
        SetText(BoostTimeText(), MinutesSeconds(left));
    };
    boost_.onFinish = [this] {
        host_.EndBoost();
        SetShown(BoostTimeText(), false);
        if (boostBtn) boostBtn->interactable = true;
    };
    auto_.onSecond = [this](int left) {
        Buffs::SetAutoLeftTime(left);
        SetText(AutoTimeText(), MinutesSeconds(left));
    };
    auto_.onStep = [this] { host_.ClickTouchMoney(0); };
    auto_.onFinish = [this] { ShowAutoTap(false); };
}

engine::GameObject* HudBuffs::BoostTimeText() const { return ChildOf(boostBtn.get(), "TimeText"); }

engine::GameObject* HudBuffs::AutoTimeText() const { return ChildOf(host_.TapMarker(), "TimeText"); }

void HudBuffs::Resume() {
    if (Buffs::GetBoostLeftTime() > 0) RestartBoost(Buffs::GetBoostLeftTime());
    if (Buffs::GetAutoLeftTime() > 0) RestartAutoTap(Buffs::GetAutoLeftTime());
}

void HudBuffs::SaveOnLeaving() {
    // The stored seconds decide whether a buff counts as running, so one that is not leaves its
    // entry untouched.
    if (Buffs::GetBoostLeftTime() > 0) Buffs::SetBoostLeftTime(boost_.left());
    if (Buffs::GetAutoLeftTime() > 0) Buffs::SetAutoLeftTime(auto_.left());
}

void HudBuffs::RestartBoost(int seconds) {
    engine::GameObject* timeText = BoostTimeText();
    SetShown(timeText, true);
    SetShown(ChildOf(boostBtn.get(), "Circle/RedPoint"), false);
    // Also reached when a running boost is extended, so the host must accept BeginBoost again
    // without an EndBoost in between.
    if (const std::optional<float> multi = host_.BeginBoost()) {
        if (timeText && timeText->transform().childCount() > 0) {
            // Rounded up to a whole percent: a factor of 1.255 shows as +126%.
            const float percent = std::ceil(*multi * 100.0f);
            SetText(&timeText->transform().GetChild(0)->gameObject(), fmt::format("+{0}%", static_cast<int>(percent)));
        }
    }
    boost_.Start(owner_, seconds);
}

void HudBuffs::BoostAdsSucc() {
    const int left = boost_.left();
    // With 100 seconds left the new total is 100 + 360 = 460; with 0 or less it is a fresh 300.
    RestartBoost(left <= 0 ? BoostSeconds : left + BoostExtensionSeconds);
}

void HudBuffs::ShowAutoTap(bool running) {
    if (autoTouchBar) autoTouchBar->gameObject().SetActive(!running);
    if (clickFireBtn) clickFireBtn->gameObject().SetActive(!running);
    if (engine::RectTransform* marker = host_.TapMarker()) marker->gameObject().SetActive(running);
    SetShown(AutoTimeText(), running);
}

void HudBuffs::RestartAutoTap(int seconds) {
    ShowAutoTap(true);
    auto_.Start(owner_, seconds);
}

void HudBuffs::StartAutoTap() {
    const int left = auto_.left();
    // Unlike the boost, an extension adds the same amount as a first purchase.
    RestartAutoTap(left <= 0 ? Buffs::GetAutoTime() : left + Buffs::GetAutoTime());
}
