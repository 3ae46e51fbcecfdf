// The separated and whole models as the bodies load them: paths, names, piece counts.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "assets/body_models.h"
#include "engine/core/log.h"
#include "model_test_support.h"

namespace assets {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Transform;
using testing::ModelWorld;

struct SeparatedCase {
    std::string path;
    std::string container;
    ContainerLayout layout;
    int pieces;
};

// The container as each kind of body finds it.
Transform* FindContainer(GameObject& root, const SeparatedCase& c) {
    switch (c.layout) {
        case ContainerLayout::NamedChild: return root.transform().Find(c.container);
        case ContainerLayout::SecondChild: return root.transform().GetChild(1);
        case ContainerLayout::Root: return &root.transform();
    }
    return nullptr;
}

std::vector<SeparatedCase> AllSeparatedCases() {
    std::vector<SeparatedCase> cases;
    const auto add = [&](const std::string& stem, const std::string& folder, ContainerLayout layout, std::vector<int> counts) {
        for (size_t k = 1; k <= counts.size(); ++k) {
            const std::string name = stem + std::to_string(k) + "_shatter";
            cases.push_back({"Prefabs/" + folder + "/Seperate/" + name, name, layout, counts[k - 1]});
        }
    };
    add("Sun_Layer", "Planets_1", ContainerLayout::NamedChild, {600, 811, 667});
    add("Mercury_Layer", "Planets_1", ContainerLayout::NamedChild, {766, 881, 515});
    add("Saturn_Layer", "Planets_1", ContainerLayout::NamedChild, {700, 668, 626, 528, 460, 600});
    add("Sun_Layer", "Planets_5", ContainerLayout::NamedChild, {600, 464, 466});
    add("2_Planet5_Layer", "Planets_2", ContainerLayout::NamedChild, {701, 622, 713});
    // The double star deals piece n to star A when n is even: A gets the larger half.
    add("2_Planet1_Layer", "Planets_2", ContainerLayout::SecondChild, {701, 662, 622, 680});
    add("2_Planet1_LayerB", "Planets_2", ContainerLayout::SecondChild, {701, 661, 622, 680});
    add("3_Planet1_Layer", "Planets_3", ContainerLayout::Root, {786, 622, 676});
    add("3_Planet1_LayerB", "Planets_3", ContainerLayout::Root, {786, 622, 676});
    add("3_Planet1_LayerC", "Planets_3", ContainerLayout::Root, {786, 622, 676});
    return cases;
}

TEST(SeparatedModel, EveryLayerHoldsExactlyItsPiecesInItsNamedContainer) {
    ModelWorld models;
    for (const SeparatedCase& c : AllSeparatedCases()) {
        SCOPED_TRACE(c.path);
        GameObject* root = models.Make(c.path);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), c.container);
        Transform* container = FindContainer(*root, c);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->gameObject().name(), c.container);
        ASSERT_EQ(container->childCount(), c.pieces);
        EXPECT_EQ(container->GetChild(0)->gameObject().name(), "Piece_0");
        EXPECT_EQ(container->GetChild(c.pieces - 1)->gameObject().name(), "Piece_" + std::to_string(c.pieces - 1));
    }
}

TEST(SeparatedModel, PiecesShareOneCheapTileAndOneMaterialAndWaitHidden) {
    ModelWorld models;
    for (const std::string path : {"Prefabs/Planets_1/Seperate/Saturn_Layer2_shatter", "Prefabs/Planets_1/Seperate/Saturn_Layer5_shatter",
                                   "Prefabs/Planets_3/Seperate/3_Planet1_LayerC1_shatter"}) {
        SCOPED_TRACE(path);
        GameObject* root = models.Make(path);
        ASSERT_NE(root, nullptr);
        const Transform& container = testing::ContainerOf(*root);
        std::set<const engine::Mesh*> meshes;
        std::set<const engine::Material*> materials;
        std::set<std::tuple<float, float, float>> tints;
        for (const Transform* piece : container.children()) {
            EXPECT_FALSE(piece->gameObject().activeSelf());
            const auto* renderer = piece->gameObject().GetComponent<MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            meshes.insert(renderer->mesh.get());
            materials.insert(renderer->material.get());
            tints.insert({renderer->tint.r, renderer->tint.g, renderer->tint.b});
        }
        ASSERT_EQ(meshes.size(), 1u);
        EXPECT_LE((*meshes.begin())->triangleCount(), 4u);
        EXPECT_EQ(materials.size(), 1u);
        EXPECT_GT(tints.size(), container.children().size() / 2);  // tinted piece by piece
    }
}

TEST(SeparatedModel, DoubleStarKeepsAnAnchorBeforeItsContainer) {
    ModelWorld models;
    GameObject* root = models.Make("Prefabs/Planets_2/Seperate/2_Planet1_LayerB3_shatter");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->transform().childCount(), 2);
    EXPECT_EQ(root->transform().GetChild(0)->childCount(), 0);
    EXPECT_EQ(root->transform().GetChild(1)->gameObject().name(), "2_Planet1_LayerB3_shatter");
}

TEST(BodyModels, PathsOutsideTheTablesGiveNothing) {
    ModelWorld models;
    engine::LogCapture quiet;
    for (const std::string path : {
             "Prefabs/Planets_1/Seperate/Sun_Layer0_shatter",
             "Prefabs/Planets_1/Seperate/Sun_Layer4_shatter",       // the Sun has three layers
             "Prefabs/Planets_1/Whole/Sun_Layer4",
             "Prefabs/Planets_2/Seperate/2_Planet3_Layer1_shatter", // its table has no layers here
             "Prefabs/Planets_1/Seperate/Pluto_Layer1_shatter",
             "Prefabs/Planets_1/Seperate/Sun_Layer1",               // the separated model without its suffix
             "Prefabs/Planets_1/Whole/Sun_Layer1_shatter",
             "Prefabs/Planets_2/Seperate/2_PlanetMercury_Layer1_shatter",
             "Prefabs/Planets_2/Seperate/Sun_Layer1_shatter",       // only galaxies 1 and 5 use the name
             "Prefabs/Planets_3/Seperate/3_Planet1_LayerD1_shatter",
             "Prefabs/Planets_2/Seperate/2_Planet1_LayerC1_shatter",
             "Prefabs/Planets_6/Seperate/6_Planet1_Layer1_shatter",
             "Prefabs/Planets_1/Seperate/",
         }) {
        SCOPED_TRACE(path);
        EXPECT_EQ(models.world.resources().FindTemplate(path), nullptr);
    }
}

TEST(BodyModels, LoadAsynchronouslyOffTheFrame) {
    ModelWorld models;
    auto separated = models.world.resources().LoadAsync("Prefabs/Planets_3/Seperate/3_Planet1_LayerB2_shatter");
    auto whole = models.world.resources().LoadAsync("Prefabs/Planets_1/Whole/Saturn_Layer6");
    auto missing = models.world.resources().LoadAsync("Prefabs/Planets_1/Whole/Saturn_Layer7");
    engine::LogCapture quiet;
    // Frames that take real time, as on screen, while the loader thread works.
    for (int frame = 0; frame < 20000 && !(separated->isDone && whole->isDone && missing->isDone); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        models.world.Step(1.0 / 60);
    }
    ASSERT_TRUE(separated->isDone && whole->isDone && missing->isDone);
    EXPECT_EQ(missing->asset, nullptr);
    ASSERT_NE(separated->As<engine::Prefab>(), nullptr);
    ASSERT_NE(whole->As<engine::Prefab>(), nullptr);
    GameObject* root = models.world.Instantiate(*separated->As<engine::Prefab>());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().childCount(), 622);
}

// Local placement and tint of every piece of a separated model, in child order.
std::vector<std::pair<engine::mat4, engine::vec4>> PiecesOf(ModelWorld& models, const std::string& path) {
    std::vector<std::pair<engine::mat4, engine::vec4>> pieces;
    GameObject* root = models.Make(path);
    if (!root) return pieces;
    for (const Transform* piece : testing::ContainerOf(*root).children()) {
        pieces.emplace_back(piece->localMatrix(), piece->gameObject().GetComponent<MeshRenderer>()->tint);
    }
    return pieces;
}

TEST(BodyModels, TheSamePathAlwaysMakesTheSameModel) {
    const std::string path = "Prefabs/Planets_1/Seperate/Sun_Layer1_shatter";
    ModelWorld first;
    ModelWorld second;  // its own cache: the model is made again from nothing
    const auto a = PiecesOf(first, path);
    const auto b = PiecesOf(second, path);
    ASSERT_EQ(a.size(), 600u);
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].first, b[i].first) << "piece " << i;
        EXPECT_EQ(a[i].second, b[i].second) << "piece " << i;
    }
    // Another body with as many pieces is laid out by its own seed.
    const auto other = PiecesOf(first, "Prefabs/Planets_5/Seperate/Sun_Layer1_shatter");
    ASSERT_EQ(other.size(), a.size());
    EXPECT_NE(other.front().first, a.front().first);
}

TEST(BodyModels, AResultIsCachedPerPath) {
    ModelWorld models;
    auto& resources = models.world.resources();
    EXPECT_EQ(resources.FindTemplate("Prefabs/Planets_1/Whole/Mercury_Layer2"), resources.FindTemplate("Prefabs/Planets_1/Whole/Mercury_Layer2"));
}

const engine::Mesh& WholeMesh(GameObject& root) { return *root.GetComponent<MeshRenderer>()->mesh; }

TEST(WholeModel, IsOneObjectThatGrowsWithEveryLayer) {
    ModelWorld models;
    for (const auto& [stem, layers] : std::vector<std::pair<std::string, int>>{
             {"Prefabs/Planets_1/Whole/Saturn_Layer", 6}, {"Prefabs/Planets_1/Whole/Mercury_Layer", 3},
             {"Prefabs/Planets_2/Whole/2_Planet1_LayerB", 4}, {"Prefabs/Planets_3/Whole/3_Planet1_LayerC", 3}}) {
        size_t previous = 0;
        for (int k = 1; k <= layers; ++k) {
            const std::string path = stem + std::to_string(k);
            SCOPED_TRACE(path);
            GameObject* root = models.Make(path);
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->name(), path.substr(path.rfind('/') + 1));
            EXPECT_EQ(root->transform().childCount(), 0);
            const auto renderers = root->GetComponents<MeshRenderer>();
            ASSERT_EQ(renderers.size(), 1u);
            const engine::Mesh& mesh = *renderers[0]->mesh;
            EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
            EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
            EXPECT_GT(mesh.triangleCount(), previous);
            previous = mesh.triangleCount();
        }
    }
}

// The whole model must show every piece where it came to rest, or the swap from the loose
// pieces to the merged body would jump.
TEST(WholeModel, ShowsEveryPieceOfItsLayersWhereItRests) {
    ModelWorld models;
    GameObject* whole = models.Make("Prefabs/Planets_1/Whole/Mercury_Layer3");
    ASSERT_NE(whole, nullptr);
    const engine::Mesh& merged = WholeMesh(*whole);
    size_t block = 0;
    size_t tileVertices = 0;
    for (int k = 1; k <= 3; ++k) {
        GameObject* separated = models.Make("Prefabs/Planets_1/Seperate/Mercury_Layer" + std::to_string(k) + "_shatter");
        ASSERT_NE(separated, nullptr);
        for (const Transform* piece : separated->transform().GetChild(0)->children()) {
            const engine::Mesh& tile = *piece->gameObject().GetComponent<MeshRenderer>()->mesh;
            tileVertices = tile.positions.size();
            engine::vec3 expected(0.0f), actual(0.0f);
            for (size_t v = 0; v < tile.positions.size(); ++v) {
                expected += piece->TransformPoint(tile.positions[v]);
                actual += merged.positions[block * tile.positions.size() + v];
            }
            ASSERT_LT(glm::distance(expected, actual) / static_cast<float>(tile.positions.size()), 1e-3f) << "layer " << k << " block " << block;
            ++block;
        }
    }
    EXPECT_EQ(block * tileVertices, merged.positions.size());
}

}  // namespace
}  // namespace assets
