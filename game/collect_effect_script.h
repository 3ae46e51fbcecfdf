#pragma once
// The short flight of coins (type 0) or diamonds (type 1) from the middle of the screen to the
// balance they join, played before most rewards are credited: the callback runs when the flight
// ends, about a second after it starts, and then the effect removes itself.
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/hud_ports.h"

namespace engine {
class GameObject;
class RectTransform;
class World;
class Text;
}  // namespace engine

class CollectEffectScript : public engine::Component, public CollectEffect {
public:
    static constexpr const char* TemplatePath = "Views/Main/CollectEffectView";

    // Coins or diamonds in one flight, each an atom or diamond icon.
    int coinCount = 8;
    // Where coins fly (the atom balance) and where diamonds fly (the diamond balance).
    engine::Ref<engine::RectTransform> endPointTrans;
    engine::Ref<engine::RectTransform> endPointTrans2;
    std::vector<engine::Ref<engine::GameObject>> coinGoList;
    bool isRuning = false;
    engine::Ref<engine::Text> moneyText;

    // Ignored while a flight of this effect runs.
    void StartCollectEffect(int type, std::function<void()> collectedCallback) override;
    void ClickCollectEffect() { StartCollectEffect(0, nullptr); }

protected:
    void Awake() override;

private:
    engine::Routine Collect(int type, std::function<void()> collected);
    void Fly(engine::GameObject& copy, engine::RectTransform* end);
};

// The template at TemplatePath.
engine::GameObject& BuildCollectEffectView(engine::World& world);
