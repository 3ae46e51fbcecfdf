#pragma once
// One cell of the satellite screen: the icon, name and boost of a satellite, and on the right
// its state: the planet that unlocks it (locked), its price in diamonds (for sale) or
// "Completed" (bought). The price button asks the screen to buy it.
#include "bodies/sate_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class UpSatelliteView;

class UpSatelliteItem : public engine::Component {
public:
    engine::Ref<engine::Button> satelliteBtn;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> gainText;
    engine::Ref<engine::Text> lockText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> doneText;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::GameObject> diamondImg;
    int id = 0;  // position in the list
    engine::Ref<UpSatelliteView> upSatelliteView;
    SateData sateData;

    static engine::GameObject& Build(engine::World& world);

    void UpdateUIData();
    void GetSateBtnClick();
};
