/*
 * Being disabled makes the component ask the world to destroy its whole object.
 */
#include "engine/scene/destroy_when_disabled.h"

#include "engine/scene/world.h"

namespace engine {

void DestroyWhenDisabled::OnDisable() { world().Destroy(&gameObject()); }

}  // namespace engine
