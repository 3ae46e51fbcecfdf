/*
 * Work is handed to the dispatcher from the main thread, from raw threads and from inside other
 * actions, then frames are stepped by hand to see what ran, when and in which order. Two helpers
 * serve the many-producer tests: one starts threads that queue numbered items, the other checks
 * the record those items leave behind. The actions write into test locals captured by reference,
 * so a test has to drain its work before it returns. Timing is read from the world's game clock,
 * which moves only as frames are run. The last test turns to background jobs, which need no frames
 * and are waited for by polling the thread count.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "tests/app/loom/loom_fixture.h"

namespace {

constexpr int kProducers = 8;
constexpr int kPerProducer = 2000;

struct Received {
    int producer;
    int sequence;
    bool onMainThread;
};

// Every producer's items arrive exactly once, in the order that producer queued them.
void ExpectEveryItemOnceInOrder(const std::vector<Received>& received) {
    // The total of 8 * 2000 = 16000 and the gapless counts below prove the claim together: no
    // producer queues more than 2000 items, so a full total means that each reached 2000. A lost
    // item breaks the size, a repeated or swapped one breaks the sequence.
    ASSERT_EQ(received.size(), static_cast<size_t>(kProducers * kPerProducer));
    std::array<int, kProducers> next{};
    for (const Received& item : received) {
        ASSERT_TRUE(item.onMainThread);
        ASSERT_EQ(item.sequence, next[static_cast<size_t>(item.producer)]) << "producer " << item.producer;
        ++next[static_cast<size_t>(item.producer)];
    }
}

// The vector needs no lock because the actions that append to it are meant to run on the main
// thread alone, which the checker asserts. Both references must outlive the threads and whatever
// they queued. The flag holds the producers at a common start, so that they really compete for the
// queue.
std::vector<std::thread> StartProducers(std::vector<Received>& received, std::atomic<bool>& go) {
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([p, &received, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kPerProducer; ++i) {
                // OnMainThread is evaluated when the action runs, not when it is queued, so it
                // records the delivering thread.
                Loom::QueueOnMainThread([p, i, &received] { received.push_back({p, i, Loom::OnMainThread()}); });
            }
        });
    }
    return producers;
}

}  // namespace

TEST_F(LoomTest, ManyProducersWhileFramesRunDeliverEveryItemOnceInOrderOnTheMainThread) {
    Loom::Initialize();
    std::vector<Received> received;
    std::atomic<bool> go{false};
    auto producers = StartProducers(received, go);
    go = true;
    // The main thread keeps drawing frames while the producers queue.
    for (int frame = 0; frame < 100000 && received.size() < static_cast<size_t>(kProducers * kPerProducer); ++frame) {
        // The limit of 100000 frames turns a lost item into a failed check instead of an endless
        // loop.
        Frames(1);
        // Giving way on every 64th frame lets the producers progress on a machine with few cores.
        if (frame % 64 == 0) std::this_thread::yield();
    }
    for (auto& producer : producers) producer.join();
    // If the loop stopped at its limit, items queued after its last frame are still waiting, and
    // this frame collects them once the producers have finished.
    Frames(1);
    ExpectEveryItemOnceInOrder(received);
}

TEST_F(LoomTest, WorkQueuedFromOtherThreadsBeforeAnyDispatcherIsKeptAndMakesNone) {
    std::vector<Received> received;
    // The flag starts raised, since here the producers finish before a frame is drawn and need no
    // common start.
    std::atomic<bool> go{true};
    std::atomic<int> currentSeenOffMain{0};
    std::thread asker([&currentSeenOffMain] {
        if (Loom::Current()) ++currentSeenOffMain;
    });
    asker.join();
    auto producers = StartProducers(received, go);
    for (auto& producer : producers) producer.join();
    EXPECT_EQ(currentSeenOffMain.load(), 0);
    EXPECT_EQ(LoomObjects(), 0) << "only the main thread makes the dispatcher";
    // These frames must come before the main thread asks for the dispatcher, as that request
    // creates it and would end the situation under test.
    Frames(2);
    EXPECT_TRUE(received.empty());

    ASSERT_NE(Loom::Current(), nullptr);
    EXPECT_EQ(LoomObjects(), 1);
    // A single frame delivers all 16000 waiting items, so a cap on actions per frame would fail
    // here.
    Frames(1);
    ExpectEveryItemOnceInOrder(received);
}

TEST_F(LoomTest, QueueingOnTheMainThreadMakesTheDispatcherAndRunsNextFrame) {
    int ran = 0;
    Loom::QueueOnMainThread([&ran] { ++ran; });
    EXPECT_EQ(LoomObjects(), 1);
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    Frames(3);
    EXPECT_EQ(ran, 1);
}

TEST_F(LoomTest, AnActionQueuedByAnActionRunsOneFrameLater) {
    std::vector<std::string> order;
    Loom::QueueOnMainThread([&order] {
        order.push_back("outer");
        // The inner action is queued while the outer one is being run. Were it taken up in the
        // same frame, an action that requeues itself could keep that frame from ever ending.
        Loom::QueueOnMainThread([&order] { order.push_back("inner"); });
    });
    Frames(1);
    EXPECT_EQ(order, std::vector<std::string>{"outer"});
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(LoomTest, DelayedWorkRunsInTheFirstFrameTwoGameSecondsOnInQueueOrder) {
    Loom::Initialize();
    Frames(1);
    const double queuedAt = world.clock().time();
    std::vector<std::pair<std::string, double>> ran;
    Loom::QueueOnMainThread([&] { ran.emplace_back("first", world.clock().time()); }, 2.0f);
    Loom::QueueOnMainThread([&] { ran.emplace_back("second", world.clock().time()); }, 2.0f);
    while (ran.empty() && world.clock().time() < queuedAt + 3.0) Frames(1);
    // The loop stops after the first frame that ran anything, so a size of two also shows that
    // both actions ran in that same frame.
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0].first, "first");
    EXPECT_EQ(ran[1].first, "second");
    // The small tolerance absorbs the rounding of many added frame times. The upper bound allows
    // less than one frame of lateness, about 2.0167 s after queueing.
    EXPECT_GE(ran[0].second, queuedAt + 2.0 - 1e-9);
    EXPECT_LT(ran[0].second, queuedAt + 2.0 + kFrame);
}

TEST_F(LoomTest, DelayedWorkWaitsOnTheGameClock) {
    Loom::Initialize();
    Frames(1);
    int ran = 0;
    Loom::QueueOnMainThread([&ran] { ++ran; }, 1.0f);
    world.clock().SetTimeScale(0.0f);
    // These frames cover 3 s of unscaled time, well past the 1 s delay, while the game clock
    // stands still.
    Frames(180);
    EXPECT_EQ(ran, 0);
    world.clock().SetTimeScale(1.0f);
    // One second is 60 frames; the extra one covers rounding in the summed time.
    Frames(61);
    EXPECT_EQ(ran, 1);
}

TEST_F(LoomTest, DelayedWorkFromAnotherThreadCountsFromWhenItWasQueued) {
    Loom::Initialize();
    Frames(30);
    const double queuedAt = world.clock().time();
    double ranAt = -1.0;
    std::thread producer([&] { Loom::QueueOnMainThread([&] { ranAt = world.clock().time(); }, 1.0f); });
    // Joining before the next frame means the clock has not moved since queuedAt was read, so the
    // bounds below are exact to a frame. If the action never runs, ranAt stays at -1 and fails the
    // first of them.
    producer.join();
    Frames(120);
    EXPECT_GE(ranAt, queuedAt + 1.0 - 1e-9);
    EXPECT_LT(ranAt, queuedAt + 1.0 + kFrame);
}

TEST_F(LoomTest, WorkQueuedAfterADisableRunsOnTheSuccessor) {
    Loom* first = Loom::Current();
    ASSERT_NE(first, nullptr);
    first->SetEnabled(false);
    std::vector<std::string> ran;
    std::thread producer([&ran] {
        Loom::QueueOnMainThread([&ran] { ran.push_back("now"); });
        Loom::QueueOnMainThread([&ran] { ran.push_back("later"); }, 0.5f);
    });
    producer.join();
    // Sixty frames are a full second, longer than the 0.5 s delay, so both actions would have had
    // time to run.
    Frames(60);
    EXPECT_TRUE(ran.empty()) << "nothing runs while no dispatcher is live";

    Loom* successor = Loom::Current();
    ASSERT_NE(successor, nullptr);
    EXPECT_NE(successor, first);
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    // The idle second did not bring "later" into the successor's first frame. Half a second is 30
    // frames, and one more allows for rounding.
    Frames(31);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "later"}));

    // The old one switched back on stays quiet: work runs once, on the successor.
    first->SetEnabled(true);
    Loom::QueueOnMainThread([&ran] { ran.push_back("once"); });
    Frames(2);
    EXPECT_EQ(ran.back(), "once");
    // A count of four would mean that both dispatchers had run the last action.
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(LoomTest, AFailingActionIsLoggedAndTheRestStillRun) {
    engine::LogCapture log;
    int ran = 0;
    // The throwing action goes first, so the second one shows that the failure does not cut the
    // frame's queue short.
    Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
    Loom::QueueOnMainThread([&ran] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(LoomTest, RunAsyncRunsOffTheMainThreadBoundedAndLogsFailures) {
    engine::LogCapture log;
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::atomic<int> done{0};
    std::atomic<int> onMain{0};
    constexpr int kItems = 40;
    for (int i = 0; i < kItems; ++i) {
        Loom::RunAsync([&] {
            const int now = ++running;
            // This raises the recorded peak without a lock. A failed exchange reloads seen: with
            // now at 3 and another thread having just stored 5, seen becomes 5 and the loop ends
            // without lowering the peak.
            for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            if (Loom::OnMainThread()) ++onMain;
            // The pause makes jobs overlap; without it they might finish one by one and never test
            // the limit.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --running;
            ++done;
        });
    }
    // This job touches no counter, so done still ends at 40.
    Loom::RunAsync([] { throw std::runtime_error("background trouble"); });
    while (Loom::numThreads() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(done.load(), kItems);
    EXPECT_EQ(onMain.load(), 0);
    EXPECT_LE(most.load(), Loom::maxThreads);
    EXPECT_TRUE(log.Contains("background trouble"));
}
