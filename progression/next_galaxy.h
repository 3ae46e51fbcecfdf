#pragma once
// The ways on to the next galaxy from the game scene: the entry at the end of the planet list
// (it counts the planets still to build and opens once none is left) and the stand-alone
// button. Both step the money level of the live record when the next galaxy is new, make it
// the current galaxy and reload the game. The last open galaxy has no next one to offer.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/grey_out_effect.h"
#include "game/hud_ports.h"

namespace engine {
class World;
}

// Moves the game on to the galaxy after the current one; false (nothing changed) when there is none.
bool MoveToNextGalaxy(engine::World& world, bool logStep);

class NextGalaxyItem : public engine::Component, public NextGalaxyEntry {
public:
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Text> nextText;
    engine::Ref<engine::Text> unlockText;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> lockImgGo;
    engine::Ref<GreyOutEffect> uiEffect;

    void RefreshView(int unlockNum, int galaxyIndex) override;
    void ClickNext();

protected:
    void Awake() override;
};

class NextGalaxyBtn : public engine::Component {
public:
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Text> nextText;

    void ClickNext();

protected:
    void Awake() override;
    void Start() override;
};
