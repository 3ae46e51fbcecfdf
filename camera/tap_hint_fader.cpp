/*
 * Touch-downs are counted while the component is enabled, and the fifth one stores a preference
 * and fades the hint's graphics. On a later start the stored preference clears them at once,
 * without a tween.
 */
#include "camera/tap_hint_fader.h"

#include "camera/global_touch_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/query/object_walk.h"
#include "engine/ui/graphic.h"

void TapHintFader::Start() {
    if (engine::PlayerPrefs::GetInt(PREF_TAP_HINT_DONE, 0) == 1) Fade(0.0f);
}

void TapHintFader::OnEnable() {
    touchDown_ = GlobalTouchManager::TouchDownEvent.Subscribe([this](engine::vec3) { OnTap(); });
}

void TapHintFader::OnDisable() { touchDown_.Reset(); }

void TapHintFader::OnTap() {
    // Comparing for equality makes the fifth tap the only one that acts, so further taps neither
    // rewrite the preference nor restart the fade.
    if (++taps != kTapsToLearn) return;
    engine::PlayerPrefs::SetInt(PREF_TAP_HINT_DONE, 1);
    Fade(kFadeSeconds);
}

// Only the colours go: the HUD still shows and hides the hint with auto-tap, and it stays clear.
void TapHintFader::Fade(float seconds) {
    if (!hint) return;
    auto visit = [seconds](engine::GameObject& object) {
        for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
            if (seconds > 0.0f) {
                graphic->TweenFade(0.0f, seconds);
            } else {
                graphic->SetAlpha(0.0f);
            }
        }
    };
    engine::ForEachActiveObjectBelow(*hint, visit);
}
