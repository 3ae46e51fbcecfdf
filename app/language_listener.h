#pragma once
// What a screen implements to redraw its texts the moment the player picks another language,
// instead of from the next scene. The settings screen tells every listener of the scene
// after a change; kept objects are in the scene too.
namespace engine {
class World;
}

class LanguageListener {
public:
    virtual ~LanguageListener() = default;
    virtual void OnLanguageChanged() {}

    // Every active listener of the world, in the order of the scene's objects.
    static void NotifyAll(const engine::World& world);
};
