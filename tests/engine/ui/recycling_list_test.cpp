/*
 * Drives a scrolling list through its scroll view and checks which items have rows, where the rows
 * sit and how many row objects were made. MakeList builds the viewport, mask, scroll view and
 * content, then installs the callbacks that create and fill rows. Each fill is recorded in the
 * fixture, so a test can compare what a row was last given with what the list reports. A test
 * calls ResetItems first, then scrolls by position, by index or by finger, mostly without stepping
 * a frame.
 */
#include "tests/engine/ui/ui_fixture.h"

#include <map>
#include <set>

#include "engine/ui/graphic.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

// A list viewport 400 reference pixels tall showing rows of 100.
class RecyclingListTest : public UiFixture {
protected:
    // The list type is a parameter so that CircularList runs on the same setup. Size and callbacks
    // are in place before the caller's ResetItems, which already creates and fills rows. A second
    // call in one test would leave scroll pointing at the newer viewport.
    template <typename List = RecyclingList>
    List& MakeList(bool vertical = true) {
        Image& viewport = MakeImage("Viewport", {540, 960}, {400, 400});
        viewport.gameObject().AddComponent<RectMask2D>();
        scroll = viewport.gameObject().AddComponent<ScrollRect>();
        scroll->vertical = vertical;
        scroll->horizontal = !vertical;
        // Without inertia the content stays where a drag leaves it, so the tests can expect exact
        // offsets.
        scroll->inertia = false;
        GameObject& content = world.CreateObject("Content", &viewport.transform());
        scroll->content = content.AddComponent<RectTransform>();
        auto* list = viewport.gameObject().AddComponent<List>();
        list->itemSize = 100.0f;
        list->createRow = [](World& w) -> GameObject& {
            GameObject& row = w.CreateObject("Row");
            row.AddComponent<RectTransform>();
            row.AddComponent<Image>();
            return row;
        };
        // The map is keyed by row object, so filling a reused row overwrites its earlier item.
        list->fillRow = [this](GameObject& row, int index) {
            shown[&row] = index;
            ++fills;
        };
        return *list;
    }
    // Every live row shows the item the list says it shows.
    void ExpectRowsMatch(const RecyclingList& list) {
        for (const auto& live : list.liveRows()) EXPECT_EQ(shown[live.row], live.index);
    }
    // Keeps the order of liveRows, and the tests compare that order too: a wrapped list must give
    // 5, 0, 1, 2.
    std::vector<int> LiveIndexes(const RecyclingList& list) {
        std::vector<int> indexes;
        for (const auto& live : list.liveRows()) indexes.push_back(live.index);
        return indexes;
    }

    ScrollRect* scroll = nullptr;
    std::map<GameObject*, int> shown;
    int fills = 0;
};

TEST_F(RecyclingListTest, CreatesRowsOnlyForVisibleItems) {
    RecyclingList& list = MakeList();
    list.ResetItems(1000);
    // 400 / 100 gives four rows. Item 4 starts exactly at the lower edge and gets none.
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.createdRowCount(), 4);
    EXPECT_EQ(fills, 4);
    ExpectRowsMatch(list);
    // Half a row down: five rows are partly in view.
    scroll->SetContentPosition({0, 250});
    // The view covers 250 to 650, from the lower half of item 2 (200 to 300) to the upper half of
    // item 6 (600 to 700).
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_LE(list.createdRowCount(), 5);
    ExpectRowsMatch(list);
    // Far away: the same few rows, reused.
    list.ScrollTo(500);
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{500, 501, 502, 503}));
    EXPECT_LE(list.createdRowCount(), 5);
    ExpectRowsMatch(list);
    // Rows sit where their items are: row 500's top is at the viewport's top.
    const UiRect viewRect = scroll->gameObject().GetComponent<RectTransform>()->CanvasRect();
    const UiRect rowRect = list.RowFor(500)->GetComponent<RectTransform>()->CanvasRect();
    // Item 500 starts at 50000, where neighbouring floats are about 0.004 apart, hence the wider
    // tolerance.
    EXPECT_NEAR(rowRect.max.y, viewRect.max.y, 1e-2f);
    EXPECT_NEAR(rowRect.size().y, 100.0f, 1e-3f);
}

TEST_F(RecyclingListTest, TheEndOfTheListStopsAtTheLastItem) {
    RecyclingList& list = MakeList();
    list.ResetItems(10);
    list.ScrollTo(9);  // cannot put item 9 at the top: the view shows 6 to 9
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{6, 7, 8, 9}));
    // Ten rows are 1000 tall, so the furthest offset is 1000 - 400 = 600, not the 900 of item 9.
    EXPECT_NEAR(scroll->contentPosition().y, 600.0f, 1e-3f);
}

TEST_F(RecyclingListTest, ResetToAShorterListHidesTheRowsItNoLongerNeeds) {
    RecyclingList& list = MakeList();
    list.ResetItems(100);
    list.ScrollTo(50);
    // The list is still scrolled to 5000 here, far beyond two rows, so the reset must also bring
    // the view back to the start.
    list.ResetItems(2);
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{0, 1}));
    int activeRows = 0;
    // Spare rows may remain as inactive children of the content, so only active ones are counted,
    // each adding 1.
    for (Transform* child : scroll->content->transform().children()) activeRows += child->gameObject().activeSelf();
    EXPECT_EQ(activeRows, 2);
    ExpectRowsMatch(list);
    list.ResetItems(0);
    EXPECT_TRUE(list.liveRows().empty());
}

TEST_F(RecyclingListTest, RefreshFillsEveryLiveRowAgain) {
    RecyclingList& list = MakeList();
    list.ResetItems(20);
    const int before = fills;
    list.RefreshVisible();
    // Each of the four visible rows is filled once more, although its item has not changed.
    EXPECT_EQ(fills, before + 4);
}

TEST_F(RecyclingListTest, SmoothScrollArrivesAtTheItemOverTheDuration) {
    RecyclingList& list = MakeList();
    list.ResetItems(100);
    // Item 30 starts at 3000. Half a second is 30 frames, and the 41 stepped below leave some to
    // spare.
    list.SmoothScrollTo(30, 0.5f);
    Frame();
    EXPECT_GT(scroll->contentPosition().y, 0.0f);
    EXPECT_LT(scroll->contentPosition().y, 3000.0f);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_NEAR(scroll->contentPosition().y, 3000.0f, 1e-2f);
    EXPECT_EQ(LiveIndexes(list).front(), 30);
    ExpectRowsMatch(list);
}

TEST_F(RecyclingListTest, DraggingTheListShowsLaterItems) {
    RecyclingList& list = MakeList();
    list.ResetItems(100);
    Frame();
    Drag({540, 800}, {540, 1100});  // 300 reference pixels up
    EXPECT_NEAR(scroll->contentPosition().y, 300.0f, 1e-2f);
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{3, 4, 5, 6}));
    ExpectRowsMatch(list);
}

TEST_F(RecyclingListTest, CircularListWrapsBothWays) {
    auto& list = MakeList<CircularList>(false);
    list.ResetItems(6);
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{0, 1, 2, 3}));
    // Left of the first cell come the last ones.
    scroll->SetContentPosition({200, 0});
    // Moving the content right by 200 opens two cells on the left, which items 4 and 5 fill.
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{4, 5, 0, 1}));
    list.ScrollTo(5);
    // Unlike the plain list, the last item can reach the leading edge, because items 0 to 2 follow
    // it.
    EXPECT_EQ(LiveIndexes(list), (std::vector<int>{5, 0, 1, 2}));
    ExpectRowsMatch(list);
    EXPECT_LE(list.createdRowCount(), 5);
}

}  // namespace
}  // namespace engine
