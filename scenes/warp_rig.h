#pragma once
// The warp of the map's flight into a galaxy, built into the wormhole in front of the camera:
// "WarpDrive" (the star streaks from a point ahead, with the warp sound), its burst "WarpFX"
// and "LensFlare", the white "WarpFlash" just before the lens, and the wormhole's shake; and
// "WarpJump": rings that open down the view while a light ("Avatar") rushes ahead into them.
namespace engine {
class GameObject;
}

void BuildWarpDrive(engine::GameObject& wormhole, engine::GameObject& galaxy);
void BuildWarpJump(engine::GameObject& wormhole);
