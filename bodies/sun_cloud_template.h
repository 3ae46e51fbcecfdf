#pragma once
// The opening's templates:
//   "Prefabs/SunCloud"          the star-forming cloud (`CreateSun`) about its origin: "StartCloud"
//                               with its glowing puffs, the hidden star "Sun" and the tilted
//                               "AsteroidBelt", sized for a view from some 2500 units away
//   "Prefabs/Effects/SuperStart" a little star that flies into the cloud at a tap
namespace engine {
class Resources;
}

inline constexpr const char* kSunCloudPath = "Prefabs/SunCloud";
inline constexpr const char* kSuperStartPath = "Prefabs/Effects/SuperStart";

void RegisterSunCloudTemplates(engine::Resources& resources);
