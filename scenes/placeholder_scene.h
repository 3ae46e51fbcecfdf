#pragma once
// A stand-in for a scene whose content has not been built yet: a dark canvas that names the
// scene, so every transition already lands somewhere visible.
#include <string>

#include "engine/scene/scene_manager.h"

engine::SceneManager::Builder PlaceholderScene(std::string name);
// A stand-in that names the scene and moves straight on to `next`, for a scene on the way to
// another that is still to come (the opening before the first game).
engine::SceneManager::Builder PassThroughScene(std::string name, std::string next);
