#pragma once
// The dialog that names the single planet: the name as typed on the keyboard (a backspace takes
// a character away, Enter or OK keeps it), at most SPDataManager::NameLimit characters. An
// empty name is refused with a line saying so, and the old name stays.
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine
class SPCanvasController;

class SPRenameView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Views/Planet/RenameView";

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> messageText;
    std::string typed;

    // Starts with an empty field; `hud` shows the new name.
    void Open(SPCanvasController* hud);
    void ClickOkBtn();
    void ClickCloseBtn();

    static engine::GameObject& Build(engine::World& world);

protected:
    void Update() override;

private:
    void ShowTyped();

    engine::Ref<SPCanvasController> hud_;
};
