#include "engine/scene/creation_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

std::vector<int> Kept(const CreationList<int*>& list) {
    std::vector<int> kept;
    for (int* item : list.items()) {
        if (item) kept.push_back(*item);
    }
    return kept;
}

// Removals by number, in any order and across the closings of gaps, keep the others in order.
TEST(CreationListTest, RemovesByNumberAndKeepsTheRestInOrderAcrossCompactions) {
    std::vector<int> values(10);
    CreationList<int*> list;
    for (int i = 0; i < 10; ++i) {
        values[static_cast<size_t>(i)] = i;
        list.Add(&values[static_cast<size_t>(i)], static_cast<uint64_t>(10 * i + 5));  // numbers with holes
    }
    list.Remove(15);
    list.Remove(15);  // twice: nothing more
    list.Remove(16);  // never added
    list.Remove(95);
    EXPECT_EQ(Kept(list), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(list.count(), 8u);
    for (const uint64_t number : {25u, 45u, 5u, 65u}) list.Remove(number);  // past half: closed up
    EXPECT_EQ(list.size(), list.count());
    EXPECT_EQ(Kept(list), (std::vector<int>{3, 5, 7, 8}));
    list.Remove(75);  // found again after the move
    list.Add(&values[0], 200);
    EXPECT_EQ(Kept(list), (std::vector<int>{3, 5, 8, 0}));
    list.RemoveIf([](const int& value) { return value == 5; });
    EXPECT_EQ(Kept(list), (std::vector<int>{3, 8, 0}));
    EXPECT_EQ(list.size(), 3u);
}

TEST(CreationListTest, AnOwningListFreesWhatLeaves) {
    auto first = std::make_shared<int>(1);
    std::weak_ptr<int> watch = first;
    CreationList<std::shared_ptr<int>> list;
    list.Add(std::move(first), 1);
    list.Add(std::make_shared<int>(2), 2);
    list.Remove(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(*list.items()[1], 2);
}

}  // namespace
}  // namespace engine
