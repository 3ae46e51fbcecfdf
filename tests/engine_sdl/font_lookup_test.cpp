// The fonts looked up on the lookup's own thread are the ones a lookup on this thread finds,
// and a set opened from them picks the same faces as one that looked them up itself.
#include "engine/platform/sdl/font_lookup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FontLookupTest, FindsOnItsThreadWhatALookupHereFinds) {
    FontLookup lookup;
    const FontSet::Files here = FontSet::Find(FontSet::kUiFamily);
    const FontSet::Files found = lookup.Take();
    for (int family = 0; family < FontSet::kFamilies; ++family) {
        for (int weight = 0; weight < 2; ++weight) {
            SCOPED_TRACE(testing::Message() << "family " << family << ", weight " << weight);
            const FontSet::FontFile& a = found[static_cast<size_t>(family)][static_cast<size_t>(weight)];
            const FontSet::FontFile& b = here[static_cast<size_t>(family)][static_cast<size_t>(weight)];
            EXPECT_EQ(a.path, b.path);
            EXPECT_EQ(a.index, b.index);
            EXPECT_EQ(a.family, b.family);
        }
    }
    EXPECT_FALSE(found[FontSet::kUi][0].path.empty());
}

TEST(FontLookupTest, ASetOpenedFromTheFoundFilesPicksAsOneThatLookedItself) {
    FontLookup lookup;
    FontSet fromLookup;
    ASSERT_TRUE(fromLookup.Init(lookup.uiFamily(), lookup.Take()));
    FontSet itself;
    ASSERT_TRUE(itself.Init());
    EXPECT_EQ(fromLookup.fontFile(), itself.fontFile());
    // Latin, CJK and Arabic letters, regular and bold.
    for (const char32_t code : {U'A', U'\u4e2d', U'\u0633'}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << "code " << static_cast<unsigned>(code) << (bold ? " bold" : ""));
            EXPECT_EQ(fromLookup.Pick(code, bold, -1), itself.Pick(code, bold, -1));
        }
    }
}

}  // namespace
}  // namespace engine
