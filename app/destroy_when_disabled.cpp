/*
 * Asks the world to destroy the whole object, not this component.
 */
#include "app/destroy_when_disabled.h"

#include "engine/scene/world.h"

void DestroyWhenDisabled::OnDisable() { world().Destroy(&gameObject()); }
