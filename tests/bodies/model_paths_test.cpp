// Every model a body of any galaxy can ask for is in the model catalogue: a body whose path
// named no model would wait for it forever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/body_model_catalog.h"
#include "assets/body_model_path.h"
#include "bodies/multi_star_script.h"
#include "bodies/normal_planet.h"
#include "core/game_data.h"
#include "engine/scene/world.h"
#include "game/galaxy_system.h"
#include "tests/support/fresh_store.h"

namespace {

// The catalogue wants a function that returns a vector, so the game's own table is copied into
// one. The paths are thus checked against the real piece counts.
std::vector<int> CatalogueTable(int galaxy, int index) {
    const auto table = GameData::PiecesOf(galaxy, index);
    return {table.begin(), table.end()};
}

TEST(ModelPathsTest, EveryLayerModelOfEveryBodyIsInTheCatalogue) {
    FreshStore store;
    const assets::BodyModelCatalog catalogue(CatalogueTable);
    int asked = 0;
    for (int galaxy = 1; galaxy <= GameData::GalaxyCount; ++galaxy) {
        // A new world for each galaxy keeps the systems apart. No frame is stepped: the bodies are
        // only built and asked for their paths, and no model has to load.
        engine::World world;
        engine::GameObject& system = BuildGalaxySystem(world, galaxy);
        ASSERT_EQ(system.transform().childCount(), GameData::BodyCountOf(galaxy));
        for (engine::Transform* orbit : system.transform().children()) {
            engine::GameObject& object = orbit->GetChild(0)->gameObject();
            if (const auto* stars = object.GetComponent<MultiStarScript>()) {
                for (int star = 0; star < stars->starCount(); ++star) {
                    // The last stage is the finished body and has no layer of its own, so layers
                    // run from 1 to maxStage - 1. A maximum of 4 gives layers 1, 2 and 3, each
                    // with two paths for each star.
                    for (int layer = 1; layer < stars->maxStage; ++layer) {
                        EXPECT_TRUE(catalogue.Contains(stars->SeparatePath(star, layer))) << stars->SeparatePath(star, layer);
                        EXPECT_TRUE(catalogue.Contains(stars->WholePath(star, layer))) << stars->WholePath(star, layer);
                        asked += 2;
                    }
                }
                // A multiple star makes its own paths, so it must not reach the NormalPlanet check
                // below, which would fail on it.
                continue;
            }
            const auto* body = object.GetComponent<NormalPlanet>();
            ASSERT_NE(body, nullptr);
            // Paths are made from the body this returns, not directly from the galaxy and index.
            const assets::BodyPart model = NormalPlanet::ModelBodyOf(galaxy, body->planetIndex);
            // Stage s loads the pieces of layer s and the whole model of layer s - 1.
            for (int layer = 1; layer < body->maxStage; ++layer) {
                EXPECT_TRUE(catalogue.Contains(assets::SeparatedModelPath(model, layer)))
                    << assets::SeparatedModelPath(model, layer);
                EXPECT_TRUE(catalogue.Contains(assets::WholeModelPath(model, layer)))
                    << assets::WholeModelPath(model, layer);
                asked += 2;
            }
        }
    }
    // Guards against loops that pass because they hardly ran: with no bodies or layers, every
    // check above would be skipped.
    EXPECT_GT(asked, 200);
}

}  // namespace
