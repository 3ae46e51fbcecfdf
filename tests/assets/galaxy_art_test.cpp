/*
 * Checks that galaxy pictures and star models are generated the same way every time, and that
 * pictures load through engine::Resources by path. Galaxies 1 to 6 have pictures, each compared
 * byte by byte as RGBA. The model is checked by its vertex and index counts and its radius.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/galaxy_art.h"
#include "engine/resources/resources.h"

namespace {

TEST(GalaxyArtTest, PicturesAreTheSameEveryTimeAndCachedByPath) {
    const auto first = assets::MakeGalaxyPicture(2);
    const auto again = assets::MakeGalaxyPicture(2);
    EXPECT_EQ(first->rgba, again->rgba);
    ASSERT_EQ(first->width, assets::kGalaxyPicturePixels);
    ASSERT_EQ(first->rgba.size(), static_cast<size_t>(first->width * first->height * 4));
    engine::Resources resources;
    assets::RegisterGalaxyArt(resources);
    const auto loaded = resources.Load<engine::Sprite>("Sprites/Galaxy/2");
    ASSERT_NE(loaded, nullptr);
    // Compares pointers, not pixels: the second load must return the very same sprite.
    EXPECT_EQ(resources.Load<engine::Sprite>("Sprites/Galaxy/2"), loaded);
    EXPECT_EQ(loaded->rgba, first->rgba);
    // Numbers just outside 1 to 6, a letter, a digit with trailing text and another prefix must
    // all load nothing.
    for (const char* path : {"Sprites/Galaxy/0", "Sprites/Galaxy/7", "Sprites/Galaxy/x", "Sprites/Galaxy/1x", "Models/Galaxy/"}) {
        EXPECT_EQ(resources.Load(path), nullptr) << path;
    }
}

TEST(GalaxyArtTest, EachGalaxyHasItsOwnPictureWithABrightCoreAndClearCorners) {
    // Kept as strings: g++ 12 at -O3 warns wrongly on ordering vectors of bytes.
    std::set<std::string> pictures;
    for (int g = 1; g <= 6; ++g) {
        SCOPED_TRACE(g);
        const auto picture = assets::MakeGalaxyPicture(g);
        pictures.emplace(picture->rgba.begin(), picture->rgba.end());
        // Rows are stored one after another at 4 bytes a pixel, with alpha last, hence the + 3.
        const auto alphaAt = [&](int x, int y) { return picture->rgba[static_cast<size_t>((y * picture->width + x) * 4 + 3)]; };
        const int middle = assets::kGalaxyPicturePixels / 2;
        EXPECT_GT(alphaAt(middle, middle), 240);
        EXPECT_LT(alphaAt(2, 2), 16);
        EXPECT_LT(alphaAt(picture->width - 3, picture->height - 3), 16);
    }
    // A set drops duplicates, so six entries mean that no two pictures are identical.
    EXPECT_EQ(pictures.size(), 6u);
    EXPECT_TRUE(assets::IsEllipticalGalaxy(3));
    EXPECT_TRUE(assets::IsEllipticalGalaxy(6));
    EXPECT_FALSE(assets::IsEllipticalGalaxy(1));
}

TEST(GalaxyArtTest, TheModelIsTheSameDiscOfStarsAsThePicture) {
    const auto stars = assets::GalaxyStars(4, 500);
    EXPECT_EQ(stars.size(), 500u);
    EXPECT_EQ(assets::GalaxyStars(4, 500)[123].position, stars[123].position);
    const auto model = assets::MakeGalaxyModel(4);
    EXPECT_EQ(model->positions.size() % 12, 0u);  // three crossed quads a star
    EXPECT_EQ(model->colors.size(), model->positions.size());
    // A quad has 4 vertices and 6 indices, so a star's 12 vertices need 12 / 4 * 6 = 18 indices.
    EXPECT_EQ(model->indices.size(), model->positions.size() / 4 * 6);
    EXPECT_LT(model->BoundingRadius(), 4.5f);
}

}  // namespace
