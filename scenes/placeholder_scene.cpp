/*
 * Returns a deferred builder that puts a space background and a centred label on a fresh canvas.
 */
#include "scenes/placeholder_scene.h"

#include "app/look.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"

engine::SceneManager::Builder PlaceholderScene(std::string name) {
    // The closure owns its copy of the name because it runs after this call has returned.
    return [name = std::move(name)](engine::World& world) {
        engine::GameObject& canvas = UiFactory::CreateCanvas(world);
        UiFactory::CreateSpaceBackground(canvas);
        engine::GameObject& label =
            UiFactory::CreateAnchored(canvas, "SceneName", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 160.0f});
        UiFactory::AddText(label, name, Look::TextLarge, Look::Locked());
    };
}
