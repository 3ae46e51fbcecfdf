#pragma once
// The black-hole dialog of the galaxy map: once galaxy 4 is open, a watched video restarts the
// whole journey (one level deeper) and the map opens again at galaxy 1. Anything short of a
// watched video closes the dialog and keeps the journey.
#include <array>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class World;
}  // namespace engine

class HoleAdsView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Views/Home/HoleAdsView";
    static constexpr const char* VideoLabel = "BlackHole";

    engine::Ref<engine::GameObject> panelView;
    engine::Ref<engine::Button> adsBtn;
    // Entry 0 while the black hole is locked, entry 1 once it can be opened.
    std::array<engine::Ref<engine::Text>, 2> btnTexts;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> resetText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Text> unlockText;
    // While the black hole is locked: what opens it, in words.
    engine::Ref<engine::Text> needText;

    void ClickCloseBtn();
    void ClickAdsBtn();
    void ResetData();
    void Close();

    static engine::GameObject& Build(engine::World& world);

protected:
    void Start() override;
};
