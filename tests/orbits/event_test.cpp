#include "orbits/event.h"

#include <vector>

#include <gtest/gtest.h>

namespace CelestialMechanics {
namespace {

TEST(Event, RaisesListenersInOrderWithTheirArgument) {
    OrbitEvent event;
    std::vector<double> heard;
    event.AddListener([&](double v) { heard.push_back(v); });
    event.AddListener([&](double v) { heard.push_back(-v); });
    event.Invoke(1.5);
    EXPECT_EQ(heard, (std::vector<double>{1.5, -1.5}));
}

// A listener that grows or clears the list while it runs must not pull the list out from
// under itself; one added while raising is first heard on the next raise.
TEST(Event, ListenersAddedWhileRaisingWaitForTheNextRaise) {
    Event<> event;
    int added = 0;
    event.AddListener([&] {
        for (int i = 0; i < 64; ++i) event.AddListener([&] { ++added; });
    });
    event.Invoke();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(event.listenerCount(), 65u);
    event.Invoke();
    EXPECT_EQ(added, 64);
}

TEST(Event, ClearingWhileRaisingStopsTheRaise) {
    Event<> event;
    int cleared = 0, later = 0;
    event.AddListener([&] {
        event.RemoveAllListeners();
        ++cleared;
    });
    event.AddListener([&] { ++later; });
    event.Invoke();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(event.listenerCount(), 0u);
}

}  // namespace
}  // namespace CelestialMechanics
