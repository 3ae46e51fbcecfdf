/*
 * Plays demo videos through AdsManager on simulated frames and checks that a show ends in one
 * outcome: paid, failed or closed early. The fixture sets the mode before it creates the manager,
 * then starts a show whose callbacks each bump a counter. Tests click the overlay's close button
 * and run frames until a counter moves, because the outcome arrives some time after the click. The
 * last test leaves the manager out and listens to DemoVideoSdk directly, under a lock, since its
 * events come from another thread.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads_manager.h"
#include "services/demo_video_mode.h"
#include "services/demo_video_sdk.h"
#include "tests/services/services_fixture.h"

namespace {

using Kind = QUOR::VideoAdEventArgs::Kind;

class DemoVideoTest : public ServicesTest {
protected:
    void Start(DemoVideoMode mode) {
        UseDemoVideos(mode);
        ads = world.CreateObject("AdsManager").AddComponent<AdsManager>();
        ads->FillRewardAd();
    }
    void Show() {
        ads->ShowRewardVideo("Shop", [this] { ++paid; }, [this] { ++failed; });
        ads->WhenClosedEarly([this] { ++closedEarly; });
    }
    engine::GameObject* Overlay() const { return world.Find("DemoVideoOverlay"); }
    std::string Countdown() const {
        engine::GameObject* text = world.Find("DemoVideoOverlay/CountdownText");
        return text ? text->GetComponent<engine::Text>()->text : "<none>";
    }
    // Needs the overlay on screen; modes that show none must not call this.
    void Close() { world.Find("DemoVideoOverlay/CloseBtn")->GetComponent<engine::Button>()->Click(); }
    // True from the first callback on, so it cannot reveal a second one. Tests run further frames
    // afterwards and then compare the exact counts.
    bool Settled() const { return paid + failed + closedEarly > 0; }

    AdsManager* ads = nullptr;
    int paid = 0;
    int failed = 0;
    int closedEarly = 0;
};

}  // namespace

TEST(DemoVideoMode, WordsOfTheSettingAndTheCommandLine) {
    EXPECT_EQ(ParseDemoVideoMode("on"), DemoVideoMode::On);
    EXPECT_EQ(ParseDemoVideoMode("late-complete"), DemoVideoMode::LateComplete);
    EXPECT_EQ(ParseDemoVideoMode("fail-load"), DemoVideoMode::FailLoad);
    EXPECT_EQ(ParseDemoVideoMode("fail-show"), DemoVideoMode::FailShow);
    EXPECT_EQ(ParseDemoVideoMode("off"), DemoVideoMode::Off);
    EXPECT_EQ(ParseDemoVideoMode("loud"), std::nullopt);
}

TEST_F(DemoVideoTest, OnByDefaultUntilTheSwitchTurnsItOff) {
    // Start is not used here because it would choose a mode, and this test is about what holds
    // when none was chosen.
    ads = world.CreateObject("AdsManager").AddComponent<AdsManager>();
    ads->FillRewardAd();
    EXPECT_TRUE(ads->HasVideoService());
    EXPECT_TRUE(ads->IsAdsReady(2));

    SetDemoVideosSwitch(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kDemoVideosPref), "off");
    ads->DisposeRewardAd();
    // The manager gets ten frames in which it could fill again, so the checks below show that the
    // switch keeps it off.
    Frames(10);
    EXPECT_FALSE(ads->HasVideoService());
    EXPECT_FALSE(ads->IsAdsReady(2));
    // A show without any service says so instead of doing nothing.
    Show();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_NE(world.Find("VideoOffTip/Bg/TipText"), nullptr);
    EXPECT_EQ(paid + failed + closedEarly, 0);
}

// `--demo-videos MODE` holds for the run until the player turns the switch, which then decides.
TEST_F(DemoVideoTest, TheSwitchOverridesTheRunsChoice) {
    Start(DemoVideoMode::Off);
    EXPECT_FALSE(ads->HasVideoService());
    EXPECT_FALSE(DemoVideosSwitchedOn());
    SetDemoVideosSwitch(true);
    ads->DisposeRewardAd();
    // No frame runs after the dispose, so a video has to be ready again without waiting for one.
    EXPECT_TRUE(ads->IsAdsReady(2));
    // Written straight to the store, since the switch takes a bool and could not leave an unknown
    // word there.
    engine::PlayerPrefs::SetString(kDemoVideosPref, "loud");
    EXPECT_FALSE(DemoVideosSwitchedOn()) << "an unknown word is off";
}

TEST_F(DemoVideoTest, AVideoWatchedToTheEndPaysOnceWhenClosed) {
    Start(DemoVideoMode::On);
    ASSERT_TRUE(ads->IsAdsReady(2));
    Show();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Countdown(), "5");
    EXPECT_NE(world.Find("DemoVideoOverlay/HintText"), nullptr);
    // 2.1 s is 126 frames. 2.9 of the 5 seconds remain and show as "3"; the extra tenth keeps the
    // check off the moment the number changes.
    Seconds(2.1);
    EXPECT_EQ(Countdown(), "3");
    // The game stands still while the countdown moves, so the countdown cannot depend on scaled
    // time.
    EXPECT_EQ(world.clock().timeScale(), 0.0f);
    Seconds(3.0);
    EXPECT_EQ(Countdown(), "Reward earned");
    EXPECT_FALSE(Settled()) << "the player still has to close it";
    Close();
    ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
    // Two more seconds of frames, in which a second payment would raise the count to 2.
    Frames(120);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_TRUE(ads->IsAdsReady(2)) << "the next video is ready";
}

// Outcome by mode and by when the player closes the overlay.
struct DemoCase {
    // Becomes the end of the generated test's name, so it must be unique and hold no spaces or
    // dashes.
    const char* name;
    DemoVideoMode mode;
    double watchSeconds;  // before closing; below 5 closes early
    int paid;
    int failed;
    int closedEarly;
    bool overlay;
};

class DemoOutcomeTest : public DemoVideoTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoOutcomeTest, PaysOnlyAWatchedVideoAndAlwaysEndsInOneOutcome) {
    const DemoCase& c = GetParam();
    Start(c.mode);
    Show();
    EXPECT_EQ(Overlay() != nullptr, c.overlay);
    if (c.overlay) {
        Seconds(c.watchSeconds);
        Close();
    }
    ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
    // The first outcome does not end the check: the grace period is waited out, so that a late
    // completion or a second callback would still be counted.
    Seconds(AdsManager::CompletionGraceSeconds + 0.5);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(closedEarly, c.closedEarly);
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_EQ(Overlay(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DemoOutcomeTest,
    ::testing::Values(DemoCase{"Watched", DemoVideoMode::On, 5.5, 1, 0, 0, true},
                      DemoCase{"ClosedEarly", DemoVideoMode::On, 2.0, 0, 0, 1, true},
                      DemoCase{"WatchedCompletionAfterClose", DemoVideoMode::LateComplete, 5.5, 1, 0, 0, true},
                      DemoCase{"ClosedEarlyCompletionAfterClose", DemoVideoMode::LateComplete, 1.0, 0, 0, 1, true},
                      DemoCase{"FailsToLoad", DemoVideoMode::FailLoad, 0.0, 0, 1, 0, false},
                      DemoCase{"FailsToShow", DemoVideoMode::FailShow, 0.0, 0, 1, 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The service's own thread reports, in the SDK's order for each mode.
TEST_F(DemoVideoTest, TheServiceReportsFromItsOwnThreadInTheSdksOrder) {
    for (DemoVideoMode mode : {DemoVideoMode::On, DemoVideoMode::LateComplete}) {
        // The callback refers to these three, so they are declared before the SDK object and
        // outlive this scope's reference to it.
        std::mutex lock;
        std::vector<Kind> heard;
        bool onMain = false;
        auto sdk = std::make_shared<DemoVideoSdk>(mode, [&](const QUOR::VideoAdEventArgs& event) {
            std::lock_guard guard(lock);
            onMain = onMain || Loom::OnMainThread();
            heard.push_back(event.kind);
        });
        sdk->Load();
        sdk->Play();
        Seconds(5.5);
        world.Find("DemoVideoOverlay/CloseBtn")->GetComponent<engine::Button>()->Click();
        const size_t expected = 5;
        ASSERT_TRUE(FramesUntil([&] {
            std::lock_guard guard(lock);
            return heard.size() == expected;
        }));
        std::lock_guard guard(lock);
        EXPECT_FALSE(onMain);
        if (mode == DemoVideoMode::On) {
            EXPECT_EQ(heard, (std::vector<Kind>{Kind::Playable, Kind::Start, Kind::Completed, Kind::End, Kind::Close}));
        } else {
            // Close comes before Completed here, so a listener cannot take Close alone to mean
            // that the video was left early.
            EXPECT_EQ(heard, (std::vector<Kind>{Kind::Playable, Kind::Start, Kind::Close, Kind::Completed, Kind::End}));
        }
    }
}
