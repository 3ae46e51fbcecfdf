#include "scenes/game_registry.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

void RegisterGame(engine::World& world) {
    // The first scene registered is the one the build starts with.
    for (const char* name : {"MyLogo", "MyGalaxy", "MyLoading", "MyGame", "MyTrivia", "MyPlanet"}) {
        world.scenes().Register(name, [](engine::World&) {});
    }
}
