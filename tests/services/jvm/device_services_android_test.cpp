// The phone's analytics, rating, ranking, reward-wall and share bridges against the real JVM,
// with stand-ins of the vendors' Java classes: each call reaches its class with its arguments
// on its thread, the ranking page's reward comes back on the main thread, and a Java
// exception is cleared and logged.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <vector>

#include "app/loom.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/scene/world.h"
#include "jvm_probe.h"
#include "services/analytics_android.h"
#include "services/app_rater.h"
#include "services/data_log.h"
#include "services/ga_bridge.h"
#include "services/platform_bridge.h"
#include "services/quor_services.h"
#include "services/quor_services_android.h"

namespace {

// Sets the Android bridges behind the game's own service calls and reads from the probe, as text,
// what arrived in Java. Tests can therefore compare names, arguments, threads and order in one
// string.
class DeviceServicesTest : public ::testing::Test {
protected:
    DeviceServicesTest() : app(world, backend) {
        backend.Open(world);
        vm = Jvm();
        // A constructor can't use a fatal assertion, so without a JVM it only stops here and SetUp
        // reports the failure.
        if (!vm) return;
        // The JNIEnv belongs to the calling thread, so the probe may be used only from the thread
        // that runs the test.
        vm->GetEnv(reinterpret_cast<void**>(&probe.env), JNI_VERSION_1_8);
        Use<TalkingDataSdk, QUOR::TalkingDataAndroid>();
        Use<QUOR::GABridge, QUOR::GABridgeAndroid>();
        Use<QUOR::AppsFlyerBridge, QUOR::AppsFlyerBridgeAndroid>();
        Use<QUOR::AppRaterBridge, QUOR::AppRaterBridgeAndroid>();
        Use<QUOR::RankBridge, QUOR::RankBridgeAndroid>();
        Use<QUOR::RewardWallBridge, QUOR::RewardWallBridgeAndroid>();
        Use<QUOR::ShareBridge, QUOR::ShareBridgeAndroid>();
        Loom::Initialize();
        // Throws away whatever was recorded before the test began, so its first look starts from
        // nothing.
        probe.Calls();
    }
    ~DeviceServicesTest() override {
        // Work already posted to the UI thread finishes first, before the factories are taken
        // away.
        if (vm) probe.AwaitUi();
        // The session ends while its factory is still set. The factories are static and would
        // otherwise carry over into the next test.
        DataLog::StopLog();
        PlatformBridge<TalkingDataSdk>::SetFactory(nullptr);
        PlatformBridge<QUOR::GABridge>::SetFactory(nullptr);
        PlatformBridge<QUOR::AppsFlyerBridge>::SetFactory(nullptr);
        PlatformBridge<QUOR::AppRaterBridge>::SetFactory(nullptr);
        PlatformBridge<QUOR::RankBridge>::SetFactory(nullptr);
        PlatformBridge<QUOR::RewardWallBridge>::SetFactory(nullptr);
        PlatformBridge<QUOR::ShareBridge>::SetFactory(nullptr);
        // The callback may hold references to local variables of a test that has returned.
        QUOR::QuorRank::RewardedCallback = nullptr;
    }
    void SetUp() override { ASSERT_NE(vm, nullptr) << "the JVM did not start"; }

    template <typename Service, typename Android>
    void Use() {
        // Copying the pointer keeps the fixture itself out of the lambda, so the factory holds
        // nothing that dies with the test.
        JavaVM* machine = vm;
        PlatformBridge<Service>::SetFactory([machine] { return std::make_unique<Android>(machine); });
    }

    engine::World world;
    engine::HeadlessBackend backend;
    engine::Application app;
    JavaVM* vm = nullptr;
    JvmProbe probe;
};

}  // namespace

TEST_F(DeviceServicesTest, TheAnalyticsSessionAndEventsReachTheSdkOnTheMainThread) {
    DataLog::TalkingdataAppID = "0123456789ABCDEF0123456789ABCDEF";
    DataLog::StartLog();
    DataLog::FinishLevel("Earth");
    DataLog::SavePlayTimes(3);
    DataLog::StopLog();
    // The device id is asked for at the start and again for FinishLevel, while SavePlayTimes
    // doesn't need it. The endings :text and :int show the Java type in which each parameter
    // arrived.
    EXPECT_EQ(probe.Calls(),
              "onStart(applicationContext,0123456789ABCDEF0123456789ABCDEF,TalkingData)@main;"
              "getDeviceId(applicationContext)@main;setAccount(DEVICE-7)@main;"
              "setAccountType(DEVICE-7,ANONYMOUS)@main;"
              "getDeviceId(applicationContext)@main;onEvent(FinishLevel,deviceID=DEVICE-7:text,level=Earth:text)@main;"
              "onCompleted(Level Earth Completed)@main;"
              "onEvent(PlayTimes,playTimes=3:int)@main;onEnd(applicationContext)@main");
}

TEST_F(DeviceServicesTest, GameAnalyticsAndAppsFlyerCallTheirWrappers) {
    auto& ga = PlatformBridge<QUOR::GABridge>::Get();
    ga.Init();
    // The fractions used here, 2.5, 1.5 and 0.25, are exact in binary, so Java prints them without
    // rounding digits.
    ga.HighestScore(2.5f);
    ga.HighestLevel(4);
    ga.LevelStart(5);
    ga.LevelFail(6, 1.5f);
    ga.LevelComplete(7, 0.25f);
    QUOR::AppsFlyerLog::CustomerEvent("af_level");
    EXPECT_EQ(probe.Calls(),
              "init(activity)@main;highestScore(2.5)@main;highestLevel(4)@main;levelStart(5)@main;"
              "levelFail(6,1.5)@main;levelComplete(7,0.25)@main;customEvent(af_level)@main");
}

TEST_F(DeviceServicesTest, PromptsPagesAndSharesAreShownFromTheUiThread) {
    AppRater::SetFirstShowTime(0);
    AppRater::ShowRatingDialog();
    QUOR::QuorReward::ShowRewardDialog();
    QUOR::QuorReward::ShowRewardPage();
    QUOR::QuorShare::ShareScreenShot("/data/shot.png");
    // Five billion doesn't fit in 32 bits, so a score narrowed to an int on its way to Java would
    // come out as another number.
    QUOR::QuorRank::ReportData("Ann", 5000000000LL);
    QUOR::QuorRank::ReportEntryApp();
    EXPECT_EQ(probe.Calls(),
              "setFirstShowTime(0)@ui;showRatingDialogUntilPermit(activity)@ui;showRewardDialog(activity)@ui;"
              "showRewardActivity(activity)@ui;shareScreenShot(activity,/data/shot.png)@ui;"
              "reportData(applicationContext,Ann,5000000000)@ui;reportEntryApp(activity)@ui");
    EXPECT_EQ(QUOR::QuorRank::GetRank(), 12);
    EXPECT_EQ(probe.Calls(), "getRank(applicationContext)@main") << "the query answers on the calling thread";
}

TEST_F(DeviceServicesTest, TheRankingPagesRewardArrivesOnTheMainThread) {
    std::vector<int> rewards;
    bool offMain = false;
    QUOR::QuorRank::RewardedCallback = [&](int type) {
        // Once set, the flag stays set, so a single call on the wrong thread is enough to fail the
        // test.
        offMain = offMain || !Loom::OnMainThread();
        rewards.push_back(type);
    };
    QUOR::QuorRank::GoToRankPage();
    // The relay must be registered before the page opens, or a reward given at once would have
    // nobody to receive it.
    EXPECT_EQ(probe.Calls(),
              "addRewardCallback(org.orrery.services.RankRewardRelay)@ui;startRankActivity(applicationContext)@ui");
    // Plays the part of the ranking page by handing out reward 3 from the Java side.
    probe.Call("grantRankReward", "(I)V", 3);
    EXPECT_TRUE(rewards.empty()) << "the reward waits for the main thread's next frame";
    // One frame runs the work queued for the main thread, and with it the callback.
    app.Frame(1.0 / 60.0);
    EXPECT_EQ(rewards, std::vector<int>{3});
    EXPECT_FALSE(offMain);
}

TEST_F(DeviceServicesTest, AJavaExceptionIsClearedAndLoggedAndTheBridgeGoesOn) {
    engine::LogCapture log;
    probe.FailNext("showRatingDialogUntilPermit");
    AppRater::ShowRatingDialog();
    // The first dialog runs on the UI thread, so the test waits for it to use up the planned
    // failure before asking for the second.
    probe.AwaitUi();
    AppRater::ShowRatingDialog();
    // Only the second call is recorded, since the first one threw. It also shows that the bridge
    // still works after an exception.
    EXPECT_EQ(probe.Calls(), "showRatingDialogUntilPermit(activity)@ui");
    EXPECT_TRUE(log.Contains("rating SDK: showRatingDialogUntilPermit threw java.lang.IllegalStateException"));

    DataLog::TalkingdataAppID = "0123456789ABCDEF0123456789ABCDEF";
    probe.FailNext("onStart");
    DataLog::StartLog();
    // The analytics calls run on this very thread, so an exception the bridge had left pending
    // would be visible here.
    EXPECT_FALSE(probe.env->ExceptionCheck());
    EXPECT_TRUE(log.Contains("analytics SDK: onStart threw"));
}
