// The separated and whole models as the bodies load them: paths, names, piece counts.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "assets/body_models.h"
#include "engine/render/billboard.h"
#include "engine/core/log.h"
#include "model_test_support.h"

namespace assets {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Transform;
using testing::ContainerOf;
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

// Triangles of layer k of a galaxy-1 body drawn as its loose tiles.
size_t TileTriangles(ModelWorld& models, const std::string& body, int layer) {
    GameObject* separated = models.Make("Prefabs/Planets_1/Seperate/" + body + "_Layer" + std::to_string(layer) + "_shatter");
    size_t triangles = 0;
    for (const Transform* piece : ContainerOf(*separated).children()) {
        triangles += piece->gameObject().GetComponent<MeshRenderer>()->mesh->triangleCount();
    }
    return triangles;
}

// A whole model is one object: a smooth shell for the outermost full shell, which hides the
// layers inside it, and the loose tiles only of what lies outside it (clouds, rings).
TEST(WholeModel, IsOneSmoothShellWithOnlyTheLayersOutsideItAsTiles) {
    ModelWorld models;
    for (const auto& [body, layers] : std::vector<std::pair<std::string, int>>{{"Saturn", 6}, {"Mercury", 3}, {"Earth", 4}, {"Sun", 3}}) {
        size_t tiles = 0;
        for (int k = 1; k <= layers; ++k) {
            const std::string path = "Prefabs/Planets_1/Whole/" + body + "_Layer" + std::to_string(k);
            SCOPED_TRACE(path);
            tiles += TileTriangles(models, body, k);
            GameObject* root = models.Make(path);
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->name(), body + "_Layer" + std::to_string(k));
            EXPECT_EQ(root->transform().childCount(), 0);
            const auto renderers = root->GetComponents<MeshRenderer>();
            ASSERT_EQ(renderers.size(), 1u);
            const engine::Mesh& mesh = *renderers[0]->mesh;
            EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
            EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
            EXPECT_GT(mesh.triangleCount(), 0u);
            // Cheaper than the tiles it stands for, from the second layer on.
            if (k > 1) {
                EXPECT_LT(mesh.triangleCount(), tiles);
            }
        }
    }
    // Earth's clouds and Saturn's rings stay tiles over the shell; Mercury is only a shell.
    const size_t mercury = WholeMesh(*models.Make("Prefabs/Planets_1/Whole/Mercury_Layer3")).triangleCount();
    EXPECT_EQ(WholeMesh(*models.Make("Prefabs/Planets_1/Whole/Earth_Layer4")).triangleCount(), mercury + TileTriangles(models, "Earth", 4));
    size_t rings = 0;
    for (int k = 4; k <= 6; ++k) rings += TileTriangles(models, "Saturn", k);
    EXPECT_EQ(WholeMesh(*models.Make("Prefabs/Planets_1/Whole/Saturn_Layer6")).triangleCount(),
              mercury + 2 * rings);  // ring tiles show from below too
}

// The shell must lie where the outer layer's pieces came to rest and wear their colours, or
// the swap from the loose pieces to the whole body would jump.
TEST(WholeModel, ShellLiesWhereTheOuterPiecesRestInTheirColours) {
    ModelWorld models;
    for (const std::string body : {"Mercury", "Saturn", "Sun"}) {
        const int layer = 3;  // the last shell of each (Saturn's rings come after it)
        SCOPED_TRACE(body);
        const engine::Mesh& shell = WholeMesh(*models.Make("Prefabs/Planets_1/Whole/" + body + "_Layer" + std::to_string(layer)));
        GameObject* separated = models.Make("Prefabs/Planets_1/Seperate/" + body + "_Layer" + std::to_string(layer) + "_shatter");
        float worstRadius = 0.0f, colourOff = 0.0f;
        size_t pieces = 0;
        for (const Transform* piece : ContainerOf(*separated).children()) {
            const engine::vec3 rest = piece->localPosition();
            // The shell's vertex in the piece's direction.
            size_t nearest = 0;
            for (size_t v = 1; v < shell.positions.size(); ++v) {
                if (glm::dot(glm::normalize(shell.positions[v]), glm::normalize(rest)) >
                    glm::dot(glm::normalize(shell.positions[nearest]), glm::normalize(rest))) nearest = v;
            }
            worstRadius = std::max(worstRadius, std::abs(glm::length(shell.positions[nearest]) / glm::length(rest) - 1.0f));
            const engine::vec4 tint = piece->gameObject().GetComponent<MeshRenderer>()->tint;
            colourOff += glm::length(engine::vec3(shell.colors[nearest]) - engine::vec3(tint));
            ++pieces;
        }
        EXPECT_LT(worstRadius, 0.04f);  // the pieces' own roughness and the shell's facets
        // Each piece is a shade off the field, and sharp features fall between vertices.
        // (The Sun's next layer in, a shade darker, is off by twice as much.)
        EXPECT_LT(colourOff / static_cast<float>(pieces), 0.15f);
    }
}

// A star's whole model keeps its glow about it; a planet has none.
TEST(WholeModel, AStarKeepsItsGlow) {
    ModelWorld models;
    GameObject* sun = models.Make("Prefabs/Planets_1/Whole/Sun_Layer3");
    const auto* glow = sun->GetComponent<engine::Billboard>();
    ASSERT_NE(glow, nullptr);
    EXPECT_GT(glow->size, 2.0f * WholeMesh(*sun).BoundingRadius());
    EXPECT_GT(glow->color.a, 0.0f);
    EXPECT_GT(glow->color.r, glow->color.b);  // warm
    EXPECT_EQ(models.Make("Prefabs/Planets_1/Whole/Mercury_Layer3")->GetComponent<engine::Billboard>(), nullptr);
}

}  // namespace
}  // namespace assets
