#include "scenes/game_registry.h"

#include "app/scene_names.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "scenes/logo_scene.h"
#include "scenes/placeholder_scene.h"
#include "scenes/trivia_scene.h"

void RegisterGame(engine::World& world) {
    engine::SceneManager& scenes = world.scenes();
    // The first scene registered is the one the build starts with.
    scenes.Register(std::string(SceneNames::MyLogo), BuildLogoScene);
    scenes.Register(std::string(SceneNames::MyTrivia), BuildTriviaScene);
    // Scenes whose content is still to come.
    for (std::string_view name :
         {SceneNames::MyGalaxy, SceneNames::MyLoading, SceneNames::MyGame, SceneNames::MyPlanet}) {
        scenes.Register(std::string(name), PlaceholderScene(std::string(name)));
    }
}
