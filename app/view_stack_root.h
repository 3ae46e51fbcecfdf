#pragma once
// The component a scene holds to run the view stack: when it starts it makes the view manager
// (clearing the canvas), then the context stack, which opens the galaxy map, then the
// framework's text table. A root over a scene's own HUD (`overHud`) keeps the canvas, opens
// nothing and has no text table: the HUD stays the bottom and views are pushed over it. The framework
// lives as long as the root, so it ends with its scene. GameRoot, UIRoot and CanvasRoot are
// the three names scenes may use for it.
#include <memory>

#include "app/context_manager.h"
#include "app/localization.h"
#include "app/ui_manager.h"
#include "engine/scene/component.h"

namespace engine {
class World;
}

class ViewStackRoot : public engine::Component {
public:
    bool overHud = false;

    // Null until the root has started; a root over a HUD has no framework text table.
    UIManager* uiManager() const { return uiManager_.get(); }
    ContextManager* contextManager() const { return contextManager_.get(); }
    Localization* localization() const { return localization_.get(); }

    // The scene's running framework, or null.
    static ViewStackRoot* Find(const engine::World& world);

protected:
    void Start() override;

private:
    std::unique_ptr<UIManager> uiManager_;
    std::unique_ptr<ContextManager> contextManager_;
    std::unique_ptr<Localization> localization_;
};

class GameRoot : public ViewStackRoot {};
class UIRoot : public ViewStackRoot {};
class CanvasRoot : public ViewStackRoot {};
