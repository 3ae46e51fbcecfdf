#pragma once
// The video button every reward screen shares. While free rewards are left today it grants the
// reward at once and spends one ("Free(3/10)"); otherwise it waits for a rewarded video to be
// ready (asking for one, then looking again every 0.3 s), drawn disabled meanwhile, and plays it.
// Either way the screen then closes. With no free reward left, the text says so (unless told
// not to). Screens with their own video button share its wait for a ready video.
#include <functional>
#include <string>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "services/ad_ports.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class VideoButton : public engine::Component {
public:
    static constexpr int FreeRewardsPerDay = 10;
    static constexpr double PollSeconds = 0.3;

    engine::Ref<engine::Button> adsBtn;
    engine::Ref<engine::Text> adsFreeNumText;
    // The small shop pays only for videos.
    bool offersFree = true;
    // The meteor gift hides the free count once none is left instead of saying so.
    bool tellsNoneLeft = true;
    // Plays the video (its success pays); gives what a watched video gives; closes the screen.
    std::function<void()> showVideo;
    std::function<void()> freeGrant;
    std::function<void()> closeView;

    // The button ("AdsBtn", its label in "Text") and the free count over it ("AdsFreeNumText") on
    // the panel's face, run by a VideoButton on `root`.
    static VideoButton& Build(engine::GameObject& root, engine::GameObject& face, engine::vec2 position,
                              const std::string& label);

    bool isFree() const { return free_; }
    void ClickAdsBtn();

    // Disables `button`, asks for a video and enables the button once one is ready, looking
    // again every PollSeconds; ends with the button. Without a video service at all, the
    // disabled button says so when pressed.
    static engine::Routine EnableWhenReady(Port<RewardVideo> ads, engine::Ref<engine::Button> button);

    // The look every video-gated button shares: the play triangle at its left, in its label's
    // colour, the label moved clear of it.
    static void MarkPlay(engine::Button& button);
    // The free count ("Free(3/10)") of `button`: a child just above its top edge, as wide as the
    // button, hidden until told; the same place on every screen, shown and hidden with its button.
    static engine::Text& FreeCountLabel(engine::Button& button, std::string name);

    // A disabled video-gated `button` that, without any video service, says so when pressed.
    static void ShowReadiness(RewardVideo& ads, engine::Button& button);

protected:
    void Start() override;
    // Shown again (a screen that stepped aside for a video closed early): looks afresh.
    void OnEnable() override;

private:
    void CheckAdsEnable();
    void ShowFreeText(int left);

    Port<RewardVideo> ads_;
    engine::RoutineHandle check_;
    bool free_ = false;
    bool started_ = false;
};
