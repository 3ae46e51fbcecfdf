/*
 * Checks which purchase the greedy and cheapest pickers choose from a list of options, and that
 * strategies are found by name. The picks run from one table: a row pairs a pick function with its
 * options and the expected result, and a single parameterised test calls it.
 */
#include "sim/strategy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PickCase {
    const char* name;
    std::optional<PurchaseOption> (*pick)(std::span<const PurchaseOption>);
    std::vector<PurchaseOption> options;
    int body;  // -1: nothing picked
    int size;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in a failure instead
// of raw bytes.
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class StrategyPicks : public testing::TestWithParam<PickCase> {};

// Greedy weighs gain over price: 99 / 1000 for body 1 is within a tenth of 10 / 100 for body 0,
// yet a larger size is preferred only on the same body.
TEST_P(StrategyPicks, TheOptionItNames) {
    const auto picked = GetParam().pick(GetParam().options);
    // The row's size is not compared when no pick is expected.
    if (GetParam().body < 0) {
        EXPECT_FALSE(picked);
        return;
    }
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->body, GetParam().body);
    EXPECT_EQ(picked->size, GetParam().size);
}

// {body, size, price, gain, allowed}
INSTANTIATE_TEST_SUITE_P(
    Cases, StrategyPicks,
    testing::Values(
        PickCase{"GreedyNothingOnSale", &PickGreedy, {}, -1, 0},
        PickCase{"GreedyBestGainPerAtom", &PickGreedy, {{0, 1, 100, 1, true}, {1, 1, 50, 2, true}}, 1, 1},
        // The best is not affordable yet: greedy waits for it rather than buy the worse one.
        PickCase{"GreedyWaitsForTheBest", &PickGreedy, {{0, 1, 10, 1, true}, {1, 1, 1000, 1000, false}}, 1, 1},
        // Ten grades at 95 % of the single grade's worth: the larger size is preferred.
        PickCase{"GreedyTakesTheLargerSizeWithinATenth", &PickGreedy,
                 {{0, 1, 100, 10, true}, {0, 10, 1000, 95, true}, {0, 100, 10000, 500, true}}, 0, 10},
        PickCase{"GreedyNotAnotherBodysSize", &PickGreedy, {{0, 1, 100, 10, true}, {1, 10, 1000, 99, true}}, 0, 1},
        PickCase{"GreedyNothingThatAddsNothing", &PickGreedy, {{0, 1, 0, 0, true}}, -1, 0},
        PickCase{"CheapestSingleGrade", &PickCheapest,
                 {{0, 1, 300, 1, false}, {1, 1, 200, 1, false}, {1, 10, 100, 1, true}}, 1, 1},
        PickCase{"CheapestNothingOnSale", &PickCheapest, {}, -1, 0}),
    [](const testing::TestParamInfo<PickCase>& c) { return std::string(c.param.name); });

TEST(StrategyTest, EveryNameFindsItsPlayerAndOnlyIdleNeverTaps) {
    EXPECT_EQ(StrategyNames(), "greedy, cheapest, idle");
    ASSERT_NE(FindStrategy("greedy"), nullptr);
    EXPECT_TRUE(FindStrategy("greedy")->taps);
    EXPECT_TRUE(FindStrategy("cheapest")->taps);
    EXPECT_FALSE(FindStrategy("idle")->taps);
    // An unknown name gives null rather than a default player, so the result needs a check before
    // use.
    EXPECT_EQ(FindStrategy("lazy"), nullptr);
}

}  // namespace
