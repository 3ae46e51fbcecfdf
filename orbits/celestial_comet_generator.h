#pragma once
// Sends a copy of `model` on an open orbit (a parabola or a hyperbola) every `rate` seconds for
// as long as it lives, the first at once. Each comet flies its orbit's limits once and then
// removes itself.
#include <string>

#include <glm/glm.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace CelestialMechanics {

class CelestialCometGenerator : public engine::Component {
public:
    std::string model;  // template path of the comet
    float rate = 10.0f;
    glm::vec2 eccentricityRange{1.0f, 5.0f};
    glm::vec2 semiMajorAxisRange{1.0f, 5.0f};  // despite the name, the periapsis distance
    glm::vec2 periodRange{5.0f, 15.0f};
    glm::vec2 sizeRange{0.1f, 0.5f};

    // Sends one comet now; null when the template is missing.
    engine::GameObject* Launch();

protected:
    void Start() override;

private:
    engine::Routine Send();
};

}  // namespace CelestialMechanics
