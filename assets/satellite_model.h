#pragma once
// The satellites, generated from their resource paths and seeded by them, so every run draws
// the same ones. Each kind has its own build; the galaxy varies its colours and proportions.
//   "Prefabs/Satellite/{g}/{name}"  the satellite `name` of galaxy g (1 to 6): a root with a
//                                   faint halo, all an available satellite shows before it is
//                                   bought, and its parts as children ("Model", "Lamp"), about
//                                   `kSatelliteSpan` units across
//   "Sprites/Satellite/{g}/{name}"  its icon: the same parts seen from the front, 128 x 128
// The kinds are the names of the satellite list: Satellite_Probe, Satellite_Relay,
// Satellite_Observatory, Satellite_Beacon.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/resources/resources.h"
#include "engine/scene/math.h"
#include "engine/ui/sprite.h"

namespace assets {

// About half a small planet's radius: seen from a planet's close-up, a satellite must read as one.
inline constexpr float kSatelliteSpan = 4.0f;
inline constexpr int kSatelliteIconPixels = 128;

// One part of a satellite: a box about `centre` with edges `size`, in one colour.
struct SatelliteBox {
    engine::vec3 centre;
    engine::vec3 size;
    engine::vec3 color;
};

// The parts of satellite `name` of `galaxy`, or none for a name or galaxy the game has not.
std::vector<SatelliteBox> SatelliteParts(int galaxy, std::string_view name);
std::shared_ptr<engine::Mesh> MakeSatelliteMesh(const std::vector<SatelliteBox>& parts);
// The model or icon at a path, or null for a path that names no satellite.
std::shared_ptr<engine::Prefab> MakeSatelliteModel(std::string_view path);
std::shared_ptr<engine::Sprite> MakeSatelliteIcon(std::string_view path);

// Registers the "Prefabs/Satellite/" and "Sprites/Satellite/" factories.
void RegisterSatelliteModels(engine::Resources& resources);

}  // namespace assets
