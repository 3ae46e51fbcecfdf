#pragma once
// Shows a short fact sheet about the body at the centre of the telescope camera: the one its
// forward ray hits. The sheets are fixed texts, not localised; `simpleText` (the text, or a plate
// holding it) is shown only while there is a sheet.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class GameObject;
class Text;
}

class TelescopeScript : public engine::Component {
public:
    engine::Ref<engine::Camera> telescopeCamera;
    engine::Ref<engine::GameObject> simpleText;
    engine::Ref<engine::Text> simpleTextLabel;  // the text on simpleText, found when it starts

    // The sheet of one of the nine solar-system bodies, by object name; none for any other.
    static std::optional<std::string> FactSheet(std::string_view objectName);

protected:
    void Start() override;
    void Update() override;
};
