#pragma once
// The "Helper" object that carries the music ("Helper/BgmHelper") and the sound effects
// ("Helper/AudioHelper") through every scene. Made once, by the first scene of a run.
namespace engine {
class World;
}

void CreateAudioHelpers(engine::World& world);
