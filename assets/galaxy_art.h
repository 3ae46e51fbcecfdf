#pragma once
// The galaxies of the map, generated: each its own hue, a spiral (or, for galaxies 3 and 6,
// an elliptical) disc of stars around a bright core. The same stars make the cell picture and
// the 3D model the camera flies into; both are seeded by their galaxy, so they never change.
//   "Sprites/Galaxy/{g}"   the picture of galaxy g (1 to 6): 256 x 256 pixels, clear around
//   "Models/Galaxy/{g}"    the star disc of galaxy g: radius 3.2 about the origin, in the x-z plane
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/resources/resources.h"
#include "engine/scene/math.h"
#include "engine/ui/sprite.h"

namespace assets {

inline constexpr int kGalaxyPicturePixels = 256;

// One star of a galaxy's disc: its place in the disc (radius 1 at the rim, y the thickness),
// its colour and its relative size.
struct GalaxyStar {
    engine::vec3 position;
    engine::vec3 color;
    float size;
};

// The galaxy's own hue.
engine::vec3 GalaxyHue(int galaxy);
bool IsEllipticalGalaxy(int galaxy);
std::vector<GalaxyStar> GalaxyStars(int galaxy, int count);

// The resource path of a galaxy's picture ("Sprites/Galaxy/<galaxy>").
std::string GalaxyPicturePath(int galaxy);
std::shared_ptr<engine::Sprite> MakeGalaxyPicture(int galaxy);
std::shared_ptr<engine::Mesh> MakeGalaxyModel(int galaxy);

// Registers the "Sprites/Galaxy/" and "Models/Galaxy/" factories.
void RegisterGalaxyArt(engine::Resources& resources);

}  // namespace assets
