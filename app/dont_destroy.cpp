/*
 * Registers the object with the world as soon as it wakes.
 */
#include "app/dont_destroy.h"

#include "engine/scene/world.h"

void DontDestroy::Awake() { world().DontDestroyOnLoad(gameObject()); }
