#pragma once
// Fills its object with a random planetary system when it starts: planets with moons on
// circular orbits, and comets on very eccentric ones, each a small coloured cube, with periods
// from Kepler's third law. Random numbers come from the engine's shared generator; a non-zero
// `seed` reseeds it first, so the same seed builds the same system.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace CelestialMechanics {

class CelestialGenerator : public engine::Component {
public:
    double gravitationParameter = 10.0;
    glm::vec2 inclinationRange{-10.0f, 10.0f};
    glm::vec2 longitudeRange{-180.0f, 180.0f};
    glm::vec2 argumentRange{-180.0f, 180.0f};
    glm::vec4 planetColor{0.55f, 0.7f, 1.0f, 1.0f};
    glm::vec2 numberOfPlanets{50.0f, 100.0f};
    glm::vec2 planetEccentricityRange{0.1f, 0.4f};
    glm::vec2 planetSizeRange{0.05f, 0.2f};
    glm::vec2 planetDistanceRange{1.0f, 100.0f};
    glm::vec4 moonColor{0.75f, 0.75f, 0.8f, 1.0f};
    glm::vec2 numberOfMoons{1.0f, 10.0f};
    glm::vec2 moonSizeRange{0.01f, 0.04f};
    glm::vec2 moonDistanceRange{0.5f, 2.0f};
    glm::vec4 cometColor{0.7f, 0.95f, 1.0f, 1.0f};
    glm::vec2 numberOfComets{5.0f, 10.0f};
    glm::vec2 cometEccentricityRange{0.8f, 0.9f};
    glm::vec2 cometSizeRange{0.01f, 0.04f};
    glm::vec2 cometDistanceRange{10.0f, 20.0f};
    std::uint32_t seed = 0;

    // What the last generation made.
    int planetCount = 0;
    int moonCount = 0;
    int cometCount = 0;

    // One body under `parent`: an orbit object with its cube. The colour's material is shared
    // by every body of that colour.
    engine::GameObject& GenerateBody(engine::Transform& parent, const std::string& name, glm::vec4 color,
                                     glm::vec2 eccentricityRange, glm::vec2 distanceRange, glm::vec2 sizeRange);
    // Builds the whole system; Start runs it once.
    void Generate();

protected:
    void Start() override;

private:
    std::shared_ptr<engine::Material> MaterialOf(glm::vec4 color);

    std::shared_ptr<engine::Mesh> cube_;
    std::shared_ptr<engine::Material> materials_[3];
};

}  // namespace CelestialMechanics
