#pragma once
// A few real piece tables, and helpers to instantiate generated models and find their pieces.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/register_body_models.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace assets::testing {

inline const std::map<std::pair<int, int>, std::vector<int>>& TestTables() {
    static const std::map<std::pair<int, int>, std::vector<int>> tables = {
        {{1, 0}, {10, 600, 811, 667}},                // Sun
        {{1, 1}, {10, 766, 881, 515}},                // Mercury
        {{1, 2}, {10, 646, 707, 641, 601}},           // Venus
        {{1, 3}, {10, 500, 447, 530, 523}},           // Earth
        {{1, 4}, {10, 600, 579, 593}},                // Mars
        {{1, 5}, {10, 600, 616, 637}},                // Jupiter
        {{1, 6}, {10, 700, 668, 626, 528, 460, 600}}, // Saturn
        {{1, 7}, {10, 702, 790, 651}},                // Uranus
        {{1, 8}, {10, 700, 717, 659}},                // Neptune
        {{2, 0}, {20, 1402, 1323, 1244, 1360}},       // the double star
        {{2, 4}, {10, 701, 622, 713}},
        {{3, 0}, {30, 2358, 1866, 2028}},             // the triple star
        {{5, 0}, {10, 600, 464, 466}},                // the second Sun
    };
    return tables;
}

inline std::vector<int> TestLookup(int galaxy, int index) {
    const auto it = TestTables().find({galaxy, index});
    return it == TestTables().end() ? std::vector<int>{10} : it->second;
}

// Registers the models into the world's resources and instantiates paths from them.
class ModelWorld {
public:
    ModelWorld() { RegisterBodyModels(world.resources(), TestLookup); }

    engine::GameObject* Make(const std::string& path) { return world.Instantiate(path); }

    engine::World world;
};

// The piece container: the root's child of the root's own name, or else the root itself.
inline const engine::Transform& ContainerOf(engine::GameObject& root) {
    if (const engine::Transform* named = root.transform().Find(root.name())) return *named;
    return root.transform();
}

}  // namespace assets::testing
