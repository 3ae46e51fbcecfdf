/*
 * Drives the rewarded-video manager through whole shows against a fake video service, fake music
 * and fake analytics. A test prepares a handle with Ready, starts it with Show and then plays the
 * service's part with Report, which queues events from another thread and runs a frame so the
 * manager can act on them. The fakes share one record of calls, and the fixture counts which
 * callback ran and the clock scale at payment. Together the tests pin down that a show stops the
 * clock and the music, ends in one outcome, gives the clock back as it was, and pays for a late
 * completion only within a grace period.
 */
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "services/ad_ports.h"
#include "services/video_ad.h"
#include "tests/services/services_fixture.h"

namespace {

using Kind = QUOR::VideoAdEventArgs::Kind;

// The video service as the test plays it: what the bridges were asked, and the handle of the
// last video object made.
struct FakeService {
    // Loading does not set this; a test does, so "loaded but not yet playable" can be checked as a
    // state of its own.
    bool playable = false;
    int creates = 0;
    int loads = 0;
    int plays = 0;
    int disposes = 0;
    std::vector<int> pids;
    // Replaced at each Create, so after a reload it refers to the new handle and no longer to the
    // one that was shown.
    engine::Ref<QUOR::VideoAd> current;
};

// Holds only a reference to the shared record. The manager may dispose a bridge and make another,
// and the counts go on across both.
class FakeBridge : public QUOR::IVideoAdBridge {
public:
    explicit FakeBridge(FakeService& service) : service_(service) {}
    void Create(int pid, QUOR::VideoAd& videoAd) override {
        ++service_.creates;
        service_.pids.push_back(pid);
        service_.current = &videoAd;
    }
    void Load() override { ++service_.loads; }
    void PlayAd() override { ++service_.plays; }
    bool IsAdPlayable() override { return service_.playable; }
    void Dispose() override { ++service_.disposes; }

private:
    FakeService& service_;
};

// It is both a scene component and the music interface, so it can sit on an object in the world.
// The log keeps the order of calls, which lets a test tell one pause and one resume from any other
// sequence.
class FakeMusic : public engine::Component, public BackgroundMusic {
public:
    void PauseMusic() override { log.push_back("pause"); }
    void ResumeMusic() override { log.push_back("resume"); }
    std::vector<std::string> log;
};

class FakeAnalytics : public engine::Component, public RewardVideoLog {
public:
    void LogRewardVideo(const std::string& videoType) override { labels.push_back(videoType); }
    std::vector<std::string> labels;
};

class AdsManagerTest : public ServicesTest {
protected:
    AdsManagerTest() {
        // Each bridge made by this factory writes to the fixture's one service record. It is
        // installed before the manager is added, so no handle can be made with another bridge.
        QUOR::IVideoAdBridge::SetInstance([this] { return std::make_unique<FakeBridge>(service); });
        engine::GameObject& helper = world.CreateObject("Helper");
        music = world.CreateObject("BgmHelper", &helper.transform()).AddComponent<FakeMusic>();
        analytics = world.CreateObject("Analytics").AddComponent<FakeAnalytics>();
        ads = world.CreateObject("AdsManager").AddComponent<AdsManager>();
    }

    // The service's own thread reports, as the phone's SDK does.
    void Report(std::vector<QUOR::VideoAdEventArgs> events) {
        // The handle is taken once, on the test's thread, so all events of one report go to the
        // same video even if the manager replaces it while handling them.
        engine::Ref<QUOR::VideoAd> ad = service.current;
        std::thread sdk([ad, events] {
            for (const auto& event : events) QUOR::VideoAd::QueueEvent(ad, event);
        });
        // Waiting for the thread means the whole batch is queued before the frame runs. The events
        // are then handled in the order given, within that frame's update.
        sdk.join();
        Frames(1);
    }
    void Ready() {
        // Both halves are needed for a show to start: a handle exists, and the service says it can
        // play.
        ads->FillRewardAd();
        service.playable = true;
    }
    void Show(const std::string& label = "Boost") {
        ads->ShowRewardVideo(label, [this] {
            ++paid;
            // Notes the clock at the moment of payment, which shows whether the reward came while
            // the game was still stopped or after it ran again.
            scaleWhenPaid = world.clock().timeScale();
        }, [this] { ++failed; });
        ads->WhenClosedEarly([this] { ++closedEarly; });
    }

    FakeService service;
    FakeMusic* music = nullptr;
    FakeAnalytics* analytics = nullptr;
    AdsManager* ads = nullptr;
    int paid = 0;
    int failed = 0;
    int closedEarly = 0;
    // No clock scale used here is negative, so -1 means that nothing was ever paid.
    float scaleWhenPaid = -1.0f;
};

}  // namespace

TEST_F(AdsManagerTest, NoHandleExistsUntilAScreenAsksForOne) {
    EXPECT_FALSE(ads->IsAdsReady(2));
    // Index 1 is ready with no handle at all, while index 2 depends on the rewarded video. The
    // values on either side, 0 and 3, are refused. None of these checks may create a handle, as
    // the next count shows.
    EXPECT_TRUE(ads->IsAdsReady(1));
    EXPECT_FALSE(ads->IsAdsReady(0));
    EXPECT_FALSE(ads->IsAdsReady(3));
    EXPECT_EQ(service.creates, 0);
    ads->FillRewardAd();
    EXPECT_EQ(service.pids, std::vector<int>{AdsManager::REWARD_PID});
    EXPECT_EQ(service.loads, 1);
    EXPECT_FALSE(ads->IsAdsReady(2));
    service.playable = true;
    EXPECT_TRUE(ads->IsAdsReady(2));
}

TEST_F(AdsManagerTest, WithNoVideoReadyAShowReturnsAtOnceAndCallsNothing) {
    // The first show finds no handle and the second finds one that is not playable. Both must
    // leave the clock alone, since no report would ever come to start it again.
    Show();
    ads->FillRewardAd();
    Show();
    Frames(120);
    EXPECT_EQ(paid + failed, 0);
    EXPECT_EQ(service.plays, 0);
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_TRUE(analytics->labels.empty());
}

TEST_F(AdsManagerTest, AShowStopsTheClockAndTheMusicAndLogsItsLabel) {
    Ready();
    Show("Bonus");
    EXPECT_EQ(service.plays, 1);
    EXPECT_EQ(world.clock().timeScale(), 0.0f);
    EXPECT_EQ(music->log, std::vector<std::string>{"pause"});
    EXPECT_EQ(analytics->labels, std::vector<std::string>{"Bonus"});
    EXPECT_TRUE(ads->isShowing());
    // A second show while this one plays is refused.
    Show("Boost");
    EXPECT_EQ(service.plays, 1);
}

// How the service may report a show, and what the show then pays.
struct ShowCase {
    const char* name;
    std::vector<QUOR::VideoAdEventArgs> events;
    int paid;
    int failed;
    int closedEarly;
    // The default matches the fixture's starting value, so cases that pay nothing need not give a
    // scale.
    float scaleWhenPaid = -1.0f;  // a completion before the close pays with the clock still stopped
};

class ShowOutcomeTest : public AdsManagerTest, public ::testing::WithParamInterface<ShowCase> {};

// A watched video pays, a service's failure fails, and a video closed early calls neither of the
// two: only the screen's own "closed early" step runs.
TEST_P(ShowOutcomeTest, EachShowEndsInExactlyOneOutcomeAndGivesTheClockBack) {
    Ready();
    Show();
    Report(GetParam().events);
    // Goes just past the grace period, so an outcome that was waiting for a late completion is
    // settled before the counts are read.
    Seconds(AdsManager::CompletionGraceSeconds + 0.1);
    EXPECT_EQ(paid, GetParam().paid);
    EXPECT_EQ(failed, GetParam().failed);
    EXPECT_EQ(closedEarly, GetParam().closedEarly);
    EXPECT_EQ(scaleWhenPaid, GetParam().scaleWhenPaid);
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    // Comparing the whole log also catches a second pause or resume, not just a missing one.
    EXPECT_EQ(music->log, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(ads->isShowing());
    // Stray reports after the show change nothing.
    Report({{Kind::Completed}, {Kind::Close}});
    Seconds(AdsManager::CompletionGraceSeconds + 0.1);
    EXPECT_EQ(paid, GetParam().paid);
    EXPECT_EQ(failed, GetParam().failed);
    EXPECT_EQ(closedEarly, GetParam().closedEarly);
}

// The first two cases differ only in order. When the completion comes first, the reward is paid at
// scale 0, before the close starts the clock; when the close comes first, the clock is back at 1
// and the completion still pays because it falls within the grace period. The early close brings
// no completion, so it ends as closed early once the grace is over. The last two cases fail during
// play and before any start.
INSTANTIATE_TEST_SUITE_P(
    Orders, ShowOutcomeTest,
    ::testing::Values(
        ShowCase{"CompletedThenClosed", {{Kind::Start}, {Kind::Completed}, {Kind::End, 0, true}, {Kind::Close}}, 1, 0, 0, 0.0f},
        ShowCase{"ClosedThenCompleted", {{Kind::Start}, {Kind::Close}, {Kind::Completed}, {Kind::End, 0, true}}, 1, 0, 0, 1.0f},
        ShowCase{"ClosedEarly", {{Kind::Start}, {Kind::End}, {Kind::Close}}, 0, 0, 1},
        ShowCase{"PlayingFailed", {{Kind::Start}, {Kind::Error, 4}}, 0, 1, 0},
        ShowCase{"ShowFailed", {{Kind::ShowFail, 5}}, 0, 1, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsManagerTest, ACompletionLaterThanTheGraceNoLongerPays) {
    Ready();
    Show();
    Report({{Kind::Start}, {Kind::Close}});
    EXPECT_EQ(world.clock().timeScale(), 1.0f) << "the game runs again at the close";
    EXPECT_EQ(closedEarly, 0) << "the outcome waits for a late completion";
    // The close alone settled nothing; running past the grace period is what turns it into an
    // early close. The completion reported afterwards must not add a payment to it.
    Seconds(AdsManager::CompletionGraceSeconds + 0.1);
    EXPECT_EQ(closedEarly, 1);
    Report({{Kind::Completed}});
    EXPECT_EQ(paid + failed, 0);
}

TEST_F(AdsManagerTest, AReadinessCheckWhileAVideoPlaysKeepsItsReward) {
    Ready();
    Show();
    Report({{Kind::Start}});
    // The calls below are ones a screen might make while a video runs. None may drop or replace
    // the callbacks of the current show, not even the default ad with its null callbacks.
    EXPECT_TRUE(ads->IsAdsReady(1));
    ads->IsAdsReady(2);
    ads->ShowDefaultAd(nullptr, nullptr);
    Report({{Kind::Completed}, {Kind::Close}});
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, AfterAShowTheHandleIsDisposedAndAFreshOneLoads) {
    Ready();
    Show();
    Report({{Kind::Start}, {Kind::Completed}, {Kind::Close}});
    EXPECT_EQ(service.disposes, 1);
    // One creation comes from Ready and the second from the manager itself after the close, as the
    // test never asks for another.
    EXPECT_EQ(service.creates, 2);
    EXPECT_EQ(service.loads, 2);
    EXPECT_NE(ads->rewardAd, nullptr);
}

TEST_F(AdsManagerTest, ALoadErrorDisposesTheHandleAndLeavesTheClockAlone) {
    // Half speed tells "left alone" from "set back to 1", which a clock at normal speed could not
    // show.
    world.clock().SetTimeScale(0.5f);
    ads->FillRewardAd();
    Report({{Kind::Error, 7}});
    EXPECT_EQ(service.disposes, 1);
    EXPECT_EQ(ads->rewardAd, nullptr);
    EXPECT_EQ(world.clock().timeScale(), 0.5f);
    EXPECT_TRUE(music->log.empty());
    EXPECT_EQ(paid + failed, 0);
    service.playable = true;
    // Unlike the end of a completed show, a load error starts no new load. Even with the service
    // playable, index 2 stays unready until FillRewardAd is called again.
    EXPECT_FALSE(ads->IsAdsReady(2)) << "no handle until a screen asks again";
    ads->FillRewardAd();
    EXPECT_EQ(service.creates, 2);
    EXPECT_TRUE(ads->IsAdsReady(2));
}

TEST_F(AdsManagerTest, AnErrorDuringAShowGivesBackTheClockItFound) {
    world.clock().SetTimeScale(0.5f);
    Ready();
    Show();
    Report({{Kind::Start}, {Kind::Error, 9}});
    EXPECT_EQ(failed, 1);
    // The scale found before the show has to be remembered and given back. Simply setting it to 1
    // would speed up a game that was running at half speed.
    EXPECT_EQ(world.clock().timeScale(), 0.5f);
    EXPECT_EQ(ads->rewardAd, nullptr);
}

TEST_F(AdsManagerTest, TheDefaultLabelPlaysWithoutCallbacksAndStillReloads) {
    Ready();
    // Null callbacks are allowed: the completion has nobody to pay, yet the clock must restart and
    // the next video must load as after any other show.
    ads->ShowRewardVideo("Default", nullptr, nullptr);
    EXPECT_EQ(world.clock().timeScale(), 0.0f);
    Report({{Kind::Start}, {Kind::Completed}, {Kind::Close}});
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_EQ(analytics->labels, std::vector<std::string>{"Default"});
    EXPECT_EQ(service.creates, 2);
}

TEST_F(AdsManagerTest, TheManagerIsTheSceneSingletonAndTheHudsVideoPort) {
    EXPECT_EQ(AdsManager::Instance(), ads);
    // Other code can find the manager by its RewardVideo interface, without knowing the concrete
    // class.
    EXPECT_EQ(world.FindObjectOfType<RewardVideo>(), ads);
    auto* second = world.CreateObject("AdsManager").AddComponent<AdsManager>();
    // A second manager in the same world ends up disabled, and the first remains the instance.
    EXPECT_FALSE(second->isActiveAndEnabled());
    EXPECT_EQ(AdsManager::Instance(), ads);
}
