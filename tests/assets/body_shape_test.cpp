// The shapes and colours of the generated bodies: shells covered, rings flat, stars apart,
// and our own planets recognisable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "assets/body_look.h"
#include "model_test_support.h"

namespace assets {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Transform;
using engine::vec3;
using engine::vec4;
using testing::ContainerOf;
using testing::ModelWorld;

// Takes the largest x among the mesh's vertices, in mesh units before any scaling, so callers
// multiply by localScale themselves. The same number serves for y as well, which holds only while
// the tile is a square centred on its own origin.
float HalfTile(const Transform& piece) {
    float half = 0.0f;
    for (const vec3& p : piece.gameObject().GetComponent<MeshRenderer>()->mesh->positions) half = std::max(half, std::abs(p.x));
    return half;
}

// Whether the ray from the centre along `direction` meets the square of some tile.
bool Covered(const std::vector<Transform*>& pieces, vec3 direction) {
    for (const Transform* piece : pieces) {
        const vec3 normal = piece->localRotation() * vec3(0, 0, 1);
        // A tile edge-on to the ray would divide by zero below, and one facing away would be met
        // behind the centre, so both are passed over.
        const float facing = glm::dot(direction, normal);
        if (facing <= 0.0f) continue;
        // Every point of the tile's plane has the same dot product with the normal as the tile's
        // position, which gives the distance along the ray. A tile at (0, 0, 2) facing +z and the
        // direction (0, 0.6, 0.8) give 2 / 0.8 = 2.5, so the hit is (0, 1.5, 2).
        const vec3 hit = direction * (glm::dot(piece->localPosition(), normal) / facing);
        // Turning the offset back into the tile's axes undoes rotation but not scale, which is why
        // the half width is scaled in the comparison below.
        const vec3 local = glm::inverse(piece->localRotation()) * (hit - piece->localPosition());
        const float half = HalfTile(*piece);
        if (std::abs(local.x) <= half * piece->localScale().x && std::abs(local.y) <= half * piece->localScale().y) return true;
    }
    return false;
}

// The normal check comes first because Covered ignores tiles that face the centre: a tile turned
// inward would otherwise show up only as a gap.
TEST(BodyShape, ShellTilesFaceOutAndLeaveNoGap) {
    ModelWorld models;
    for (const std::string path : {"Prefabs/Planets_1/Seperate/Sun_Layer1_shatter", "Prefabs/Planets_1/Seperate/Mercury_Layer2_shatter",
                                   "Prefabs/Planets_1/Seperate/Earth_Layer3_shatter", "Prefabs/Planets_1/Seperate/Jupiter_Layer3_shatter",
                                   "Prefabs/Planets_3/Seperate/3_Planet1_Layer1_shatter", "Prefabs/Planets_2/Seperate/2_Planet1_LayerB4_shatter"}) {
        SCOPED_TRACE(path);
        GameObject* root = models.Make(path);
        ASSERT_NE(root, nullptr);
        const std::vector<Transform*>& pieces = ContainerOf(*root).children();
        for (const Transform* piece : pieces) {
            // Local +z is the outward side of a tile. A cosine above 0.9 lets it lean up to about
            // 25 degrees from the radial direction.
            EXPECT_GT(glm::dot(piece->localRotation() * vec3(0, 0, 1), glm::normalize(piece->localPosition())), 0.9f);
        }
        // Directions on a spiral of their own, unrelated to the tiles' spiral.
        constexpr int kSamples = 3000;
        int gaps = 0;
        for (int i = 0; i < kSamples; ++i) {
            // Equal steps in y cut a sphere into slices of equal area, so the samples are spread
            // evenly. The half step keeps y off the poles: it runs from 1 - 1/3000 to -1 + 1/3000,
            // so the ring's radius is never zero.
            const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / kSamples;
            const float azimuth = 2.39996f * static_cast<float>(i) + 0.7f;
            const float ring = std::sqrt(1.0f - y * y);
            if (!Covered(pieces, vec3(ring * std::cos(azimuth), y, ring * std::sin(azimuth)))) ++gaps;
        }
        EXPECT_EQ(gaps, 0);
    }
}

TEST(BodyShape, SaturnWearsItsLaterLayersAsFlatRingsOutsideTheBody) {
    ModelWorld models;
    // This one radius is the yardstick for all six layers: rings must clear it, and shells must
    // rise to at least half of it.
    const float body = BodyRadius({1, 6, 0, 1});
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        GameObject* root = models.Make("Prefabs/Planets_1/Seperate/Saturn_Layer" + std::to_string(k) + "_shatter");
        ASSERT_NE(root, nullptr);
        float highest = 0.0f;
        float nearest = 1e9f;
        for (const Transform* piece : ContainerOf(*root).children()) {
            const vec3 p = piece->localPosition();
            highest = std::max(highest, std::abs(p.y));
            // Measures to the tile's inner edge, not its centre, by taking off half its extent
            // along its own y, the side taken to point at the axis. A centre 5 from the axis with
            // half width 0.5 and y scale 2 gives 4.
            nearest = std::min(nearest, std::hypot(p.x, p.z) - HalfTile(*piece) * piece->localScale().y);
            if (k >= 4) {
                // The absolute value accepts a tile facing up or down; 0.999 allows a tilt of
                // about 2.5 degrees.
                EXPECT_GT(std::abs((piece->localRotation() * vec3(0, 0, 1)).y), 0.999f);
            }
        }
        if (k >= 4) {
            EXPECT_LT(highest, 1e-3f * body);
            EXPECT_GT(nearest, body);
        } else {
            EXPECT_GT(highest, 0.5f * body);  // a shell, not a ring
        }
    }
}

// The double star's two stars sit 10.8 from the centre, the triple star's three 10 from it
// (17.3 apart): each star must stay within half the distance to its neighbour.
TEST(BodyShape, StarsOfMultipleStarsDoNotTouch) {
    // The layer count is appended to the stem, so each star is measured as the whole model of its
    // last layer. Only the radius about the model's own origin is compared; the stars are not
    // placed beside each other here.
    ModelWorld models;
    const struct {
        std::string stem;
        int layers;
        float limit;
    } stars[] = {{"Prefabs/Planets_2/Whole/2_Planet1_Layer", 4, 10.8f}, {"Prefabs/Planets_2/Whole/2_Planet1_LayerB", 4, 10.8f},
                 {"Prefabs/Planets_3/Whole/3_Planet1_Layer", 3, 8.66f}, {"Prefabs/Planets_3/Whole/3_Planet1_LayerB", 3, 8.66f},
                 {"Prefabs/Planets_3/Whole/3_Planet1_LayerC", 3, 8.66f}};
    for (const auto& star : stars) {
        GameObject* whole = models.Make(star.stem + std::to_string(star.layers));
        ASSERT_NE(whole, nullptr) << star.stem;
        EXPECT_LT(whole->GetComponent<MeshRenderer>()->mesh->BoundingRadius(), star.limit) << star.stem;
    }
}

// The colours and positions of a model's pieces, as parallel arrays: tints[i] and places[i] belong
// to the same piece, so both must be filled together.
struct PieceColors {
    std::vector<vec4> tints;
    std::vector<vec3> places;
    engine::Shading shading = engine::Shading::Lit;

    // Averages red, green and blue over the pieces and drops alpha. The divisor is at least 1, so
    // an empty model yields black instead of a division by zero.
    vec3 Mean() const {
        vec3 sum(0.0f);
        for (const vec4& t : tints) sum += vec3(t);
        return sum / static_cast<float>(std::max<size_t>(1, tints.size()));
    }
    // The fraction of pieces, from 0 to 1, whose colour passes the test. Pieces count equally
    // whatever their size, and an empty model gives 0.
    float Share(const std::function<bool(vec3)>& test) const {
        return static_cast<float>(std::count_if(tints.begin(), tints.end(), [&](const vec4& t) { return test(vec3(t)); })) /
               static_cast<float>(std::max<size_t>(1, tints.size()));
    }
};

// A model that can't be made comes back as empty arrays, so callers must assert that there are
// pieces before judging the colours.
PieceColors ColorsOf(ModelWorld& models, const std::string& path) {
    PieceColors colors;
    GameObject* root = models.Make(path);
    if (!root) return colors;
    for (const Transform* piece : ContainerOf(*root).children()) {
        const auto* renderer = piece->gameObject().GetComponent<MeshRenderer>();
        // A piece's colour is its own tint times the colour of its material; reading the tint
        // alone would miss whatever the material contributes.
        colors.tints.push_back(renderer->tint * renderer->material->color);
        colors.places.push_back(piece->localPosition());
        // Overwritten by each piece, so the last one decides. That is enough while the pieces of a
        // model share one material.
        colors.shading = renderer->material->shading;
    }
    return colors;
}

// Each row pairs a layer with a loose test of its colours, mostly ratios and margins between
// channels, so that small changes of shade pass but a change of hue does not.
TEST(BodyShape, OurPlanetsAreRecognisable) {
    ModelWorld models;
    const std::string g1 = "Prefabs/Planets_1/Seperate/";
    const struct {
        std::string path;
        std::function<bool(const PieceColors&)> looksRight;
    } bodies[] = {
        {g1 + "Sun_Layer3_shatter", [](const PieceColors& c) {
             const vec3 m = c.Mean();
             return c.shading == engine::Shading::Emissive && m.r > m.g && m.g > m.b && m.r > 0.9f;
         }},
        {g1 + "Mercury_Layer3_shatter", [](const PieceColors& c) {
             // A small gap between the strongest and weakest channel means grey: a mean of (0.50,
             // 0.48, 0.46) has a gap of 0.04 and passes.
             const vec3 m = c.Mean();
             return c.shading == engine::Shading::Lit && std::max({m.r, m.g, m.b}) - std::min({m.r, m.g, m.b}) < 0.06f;
         }},
        {g1 + "Venus_Layer4_shatter", [](const PieceColors& c) {
             const vec3 m = c.Mean();
             return m.r > 0.7f && m.g > 0.6f && m.b < m.g - 0.15f;
         }},
        {g1 + "Earth_Layer3_shatter", [](const PieceColors& c) {
             // The mean would blur sea and land together, so Earth is judged by shares. The groups
             // may overlap: (0.4, 0.5, 0.3) counts as green and also passes the third test.
             return c.Share([](vec3 t) { return t.b > t.r && t.b > t.g; }) > 0.3f &&
                    c.Share([](vec3 t) { return t.g > t.b && t.g > t.r; }) > 0.05f &&
                    c.Share([](vec3 t) { return t.r > t.b && t.g > t.b && t.r > 0.35f; }) > 0.02f;  // brown
         }},
        {g1 + "Earth_Layer4_shatter", [](const PieceColors& c) { return c.Share([](vec3 t) { return std::min({t.r, t.g, t.b}) > 0.7f; }) > 0.95f; }},
        {g1 + "Mars_Layer3_shatter", [](const PieceColors& c) {
             const vec3 m = c.Mean();
             return m.r > 1.6f * m.g && m.r > 1.8f * m.b;
         }},
        {g1 + "Uranus_Layer3_shatter", [](const PieceColors& c) {
             const vec3 m = c.Mean();
             return m.g > 1.3f * m.r && m.b > 1.3f * m.r;
         }},
        {g1 + "Neptune_Layer3_shatter", [](const PieceColors& c) {
             const vec3 m = c.Mean();
             return m.b > 2.0f * m.r && m.b > 1.5f * m.g;
         }},
    };
    for (const auto& body : bodies) {
        const PieceColors colors = ColorsOf(models, body.path);
        ASSERT_FALSE(colors.tints.empty()) << body.path;
        EXPECT_TRUE(body.looksRight(colors)) << body.path << " mean " << colors.Mean().r << ", " << colors.Mean().g << ", " << colors.Mean().b;
    }
}

// Jupiter's colour changes with latitude far more than around it.
TEST(BodyShape, JupiterIsBandedByLatitude) {
    ModelWorld models;
    const PieceColors colors = ColorsOf(models, "Prefabs/Planets_1/Seperate/Jupiter_Layer2_shatter");
    ASSERT_FALSE(colors.places.empty());
    constexpr int kBins = 12;
    // Sorts the pieces into bins, averages green in each, and returns the gap between the highest
    // and lowest average. Running it with two binnings compares the same pieces by latitude and by
    // longitude.
    const auto spreadOfMeans = [&](const std::function<int(vec3)>& binOf) {
        std::vector<float> sum(kBins, 0.0f), count(kBins, 0.0f);
        for (size_t i = 0; i < colors.places.size(); ++i) {
            // A direction exactly at the top gives (1 + 1) * 0.5 * 12 = 12, one past the last bin,
            // so the index is clamped to 11.
            const int bin = std::clamp(binOf(glm::normalize(colors.places[i])), 0, kBins - 1);
            sum[static_cast<size_t>(bin)] += colors.tints[i].g;  // the bands differ most in green
            count[static_cast<size_t>(bin)] += 1.0f;
        }
        float low = 1e9f, high = -1e9f;
        for (int b = 0; b < kBins; ++b) {
            // An average over a handful of pieces is mostly noise and could set the extremes
            // alone, so thin bins, such as those near the poles, are left out.
            if (count[static_cast<size_t>(b)] < 10.0f) continue;
            low = std::min(low, sum[static_cast<size_t>(b)] / count[static_cast<size_t>(b)]);
            high = std::max(high, sum[static_cast<size_t>(b)] / count[static_cast<size_t>(b)]);
        }
        return high - low;
    };
    // Maps y from -1..1 onto the bins: y = 0.25 gives 0.625 * 12 = 7.5, which is bin 7.
    const float byLatitude = spreadOfMeans([](vec3 u) { return static_cast<int>((u.y + 1.0f) * 0.5f * kBins); });
    const float byLongitude = spreadOfMeans([](vec3 u) { return static_cast<int>((std::atan2(u.z, u.x) + glm::pi<float>()) / glm::two_pi<float>() * kBins); });
    EXPECT_GT(byLatitude, 0.15f);
    // The first check demands visible bands; this one rules out a mottled surface that varies as
    // much in every direction.
    EXPECT_GT(byLatitude, 2.5f * byLongitude);
}

}  // namespace
}  // namespace assets
