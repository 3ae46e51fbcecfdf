/*
 * Turns on the flame object, when one is set, once the star is complete.
 */
#include "bodies/sun_script.h"

#include "engine/scene/game_object.h"

void SunScript::OnWholeModelPlaced(bool complete) {
    if (complete) ShowFire();
}

void SunScript::ShowFire() {
    if (outFireEffect) outFireEffect->gameObject().SetActive(true);
}
