#pragma once
// A stand-in for a scene whose content has not been built yet: a dark canvas that names the
// scene, so every transition already lands somewhere visible.
#include <string>

#include "engine/scene/scene_manager.h"

engine::SceneManager::Builder PlaceholderScene(std::string name);
