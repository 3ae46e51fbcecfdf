/*
 * Covers the life of an event's subscriptions: call order, removal between and during raises, and
 * tokens that outlast the event. A handler stays subscribed as long as its token is held and not
 * reset.
 */
#include "camera/touch_event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(TouchEventTest, HandlersRunInSubscriptionOrderUntilTheirTokenGoes) {
    TouchEvent<int> event;
    std::vector<std::string> calls;
    auto first = event.Subscribe([&](int v) { calls.push_back("first " + std::to_string(v)); });
    // The optional lets this token be destroyed early, while the first is ended by an explicit
    // Reset; both must unsubscribe.
    std::optional<TouchEvent<int>::Subscription> second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    auto third = event.Subscribe([&](int v) { calls.push_back("third " + std::to_string(v)); });
    event.Invoke(1);
    second.reset();
    first.Reset();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "third 1", "third 2"}));
    EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(TouchEventTest, AHandlerRemovedDuringARaiseIsNotCalledByIt) {
    TouchEvent<> event;
    int laterCalls = 0;
    // Declared ahead of the remover so its handler can capture it, but subscribed after it, so the
    // removal happens before its turn in the same raise.
    TouchEvent<>::Subscription later;
    auto remover = event.Subscribe([&] { later.Reset(); });
    later = event.Subscribe([&] { ++laterCalls; });
    event.Invoke();
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(TouchEventTest, ASubscriptionMayOutliveItsEvent) {
    TouchEvent<>::Subscription kept;
    {
        TouchEvent<> event;
        kept = event.Subscribe([] {});
    }
    // The token is not told that its event has gone; Reset must still work and mark it inactive.
    EXPECT_TRUE(kept.active());
    kept.Reset();
    EXPECT_FALSE(kept.active());
}

}  // namespace
