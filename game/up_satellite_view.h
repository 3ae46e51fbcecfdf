#pragma once
// The satellite screen, "Views/Main/UpSatelliteView" under the HUD: the galaxy's satellites in
// a recycling list, each locked until the player has moved past its planet, then for sale for
// diamonds, then completed. A purchase is stored at once with its diamonds and its satellite
// appears around its planet; one refused for want of diamonds says so and changes nothing.
#include <memory>
#include <vector>

#include "bodies/sate_data.h"
#include "core/galaxy_assembly.h"
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class GameObject;
class RecyclingList;
class Text;
class World;
}  // namespace engine
class MainCanvasController;

class UpSatelliteView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Views/Main/UpSatelliteView";

    engine::Ref<engine::GameObject> panelView;
    engine::Ref<engine::RecyclingList> uiCircularScrollView;
    engine::Ref<engine::Text> titleText;
    // The reason a purchase was refused; hidden until one is.
    engine::Ref<engine::Text> messageText;
    int galaxyIndex = 0;
    int planetIndex = 0;  // the last unlocked body
    std::vector<SateData> sateDatas;
    std::vector<std::shared_ptr<engine::Sprite>> sateIcon;
    Port<GalaxyAssembly> mainGameController;
    engine::Ref<MainCanvasController> mainCanvasScript;

    static engine::GameObject& Build(engine::World& world);

    // The list's callback for a cell and its 1-based number.
    void ScrollChange(engine::GameObject& cell, int number);
    // Buys the satellite shown at `position` of the list; false (with the reason shown) when it
    // cannot be bought.
    bool BuySatellite(int position);
    void Close();

protected:
    void Start() override;

private:
    engine::Routine LoadIcons();
    // Makes available the satellites the player has moved past, stores them at once and puts
    // them in the scene with their parts hidden.
    void ApplyUnlockRule();
    void UpSatellite(const SateData& sateData);
    int UnlockedBodyCount() const;
    void FindSceneParts();
};
