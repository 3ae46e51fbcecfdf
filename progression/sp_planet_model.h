#pragma once
// The single planet on screen: the whole model of one layer per part begun (the core alone
// while no part has a grade), spinning slowly. Its models are the main game's Earth models.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

class SPPlanetModel : public engine::Component {
public:
    // Layers shown for these grades: one per part with a grade, at least one.
    static int LayersFor(const std::vector<int>& grades);
    void Show(const std::vector<int>& grades);
    int shownLayers() const { return shownLayers_; }

private:
    engine::Ref<engine::GameObject> model_;
    int shownLayers_ = 0;
};
