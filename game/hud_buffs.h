#pragma once
// The HUD's timed buffs: the boost (production and taps tripled, its countdown beside the boost
// button) and auto-tap (four taps a second, its countdown under the tap marker). Both keep their
// seconds in the store every second, so they resume after a restart with what was left. Both
// modes' HUDs hold one.
#include <optional>

#include "engine/core/ref.h"
#include "game/buff_timer.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// What the buffs ask of the HUD they sit on: its production's boost, one auto-tap, the marker.
class BuffHost {
public:
    virtual ~BuffHost() = default;
    // The factor the production now applies, or nothing without a production.
    virtual std::optional<float> BeginBoost() = 0;
    virtual void EndBoost() = 0;
    // viber 1 is the player's own tap; the auto-tap passes 0.
    virtual void ClickTouchMoney(int viber) = 0;
    virtual engine::RectTransform* TapMarker() const = 0;
};

class HudBuffs {
public:
    static constexpr int BoostSeconds = 300;
    static constexpr int BoostExtensionSeconds = 360;

    // `owner` runs the countdowns, so they stop with the HUD.
    HudBuffs(engine::Component& owner, BuffHost& host);

    engine::Ref<engine::Button> boostBtn;
    engine::Ref<engine::Button> clickFireBtn;
    // The tap hint, hidden while auto-tap runs.
    engine::Ref<engine::Image> autoTouchBar;

    // Restarts the buffs the store says are running.
    void Resume();
    // A boost bought: five minutes, or six more on top of one still running.
    void BoostAdsSucc();
    // Auto-tap bought: the purchased seconds, on top of any left.
    void StartAutoTap();
    // The seconds left are stored once more as the HUD goes.
    void SaveOnLeaving();
    int boostLeftTime() const { return boost_.left(); }
    int autoLeftTime() const { return auto_.left(); }

private:
    void RestartBoost(int seconds);
    void RestartAutoTap(int seconds);
    void ShowAutoTap(bool running);
    engine::GameObject* BoostTimeText() const;
    engine::GameObject* AutoTimeText() const;

    engine::Component& owner_;
    BuffHost& host_;
    BuffTimer boost_;
    BuffTimer auto_;
};
