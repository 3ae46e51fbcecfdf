#pragma once
// Sends a meteor, a comet or an aerolite diagonally across the main view whenever the meteor
// countdown of IdleAdsManager is due; one flyer at a time, 24 s a crossing. Tapping it opens
// the gift ("Views/Main/GiftMeteorView"); either way the countdown starts again only once the
// flight is over. The very first flyer is a meteor showing its hint.
#include <array>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class IdleAdsManager;

class ShowMeteorTimeScript : public engine::Component {
public:
    static constexpr std::string_view IS_FIRST_SHOW_METEOR = "IS_FIRST_SHOW_METEOR";
    static constexpr std::array<std::string_view, 3> FlyerTemplates{"Views/MeteorBtn/Meteor", "Views/MeteorBtn/Comet",
                                                                     "Views/MeteorBtn/Aerolite"};
    static constexpr double CheckSeconds = 2.0;
    static constexpr float FlightSeconds = 24.0f;

    engine::Ref<IdleAdsManager> idleAdsManager;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> mainView;
    engine::Ref<engine::Button> adsMeteorBtn;
    engine::Ref<engine::GameObject> meteorAdsTrans;
    float starPos_x = 0.0f;
    float starPos_y = 0.0f;
    float endPos_x = 0.0f;
    float endPos_y = 0.0f;
    int width = 0;
    int height = 0;
    int showStar = 0;
    bool isShowMeteorBtn = false;

    void OnMeteorClick();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowMeteorRoutine();
    void ShowFlyer();
    // A point in screen pixels as a position of a flyer anchored at the main view's corner.
    engine::vec2 FlyerPosition(engine::vec2 screenPixels) const;
};
