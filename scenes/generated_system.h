#pragma once
// Generated company for the scenes: comets that cross the galaxy's system in the telescope
// view, each with a pointer while it is off the screen, and a whole generated planetary system
// with a ringed giant and passing comets behind the loading tips.
namespace CelestialMechanics {
class CelestialGenerator;
}
namespace engine {
class GameObject;
class Resources;
class Transform;
class World;
}  // namespace engine

// "Prefabs/Comet": an orbit, a glowing head and a tail that points away from the star.
void RegisterGeneratedSystemTemplates(engine::Resources& resources);
// "Comets" under `parent`: a comet every 20 s through the galaxy's orbits.
engine::GameObject& BuildCometShower(engine::World& world, engine::Transform& parent);
// The generated system's settings: a dozen or so planets with up to three moons, and a few comets,
// sized for the view from the system's camera.
void AuthorGenerator(CelestialMechanics::CelestialGenerator& generator);
// "GeneratedSystem" with its own camera: a star, a generated system, a ringed giant and comets.
engine::GameObject& BuildGeneratedSystem(engine::World& world, unsigned seed);
