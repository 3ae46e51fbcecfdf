/*
 * Switches on the glow object, for a new start and a saved grade alike.
 */
#include "bodies/to_be_continue_script.h"

#include "engine/scene/game_object.h"

void ToBeContinueScript::InitData(int, const std::string&) { ShowGlow(); }

void ToBeContinueScript::ShowGlow() {
    if (glowParticle) glowParticle->SetActive(true);
}
