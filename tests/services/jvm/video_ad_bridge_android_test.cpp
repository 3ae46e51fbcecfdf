// The phone's video bridge against a real JVM started here through the invocation API, with
// stand-ins of the SDK's Java classes (tests/services/java) and the game's own relay.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "app/loom.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/scene/world.h"
#include "services/i_video_ad_bridge.h"
#include "services/video_ad.h"
#include "jvm_probe.h"
#include "services/video_ad_bridge_android.h"

namespace {

using QUOR::VideoAd;

// The constructor cannot fail a test itself, so it returns early when there is no JVM, leaving
// `vm` null, and `SetUp` turns that into a failure before a test body can touch `env`. A test then
// drives a `VideoAd`, reads what reached Java through `Calls`, and runs `Frames` to let events
// come back.
class AndroidBridgeTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    AndroidBridgeTest() : app(world, backend) {
        backend.Open(world);
        vm = Jvm();
        if (!vm) return;
        // A `JNIEnv` belongs to one thread, so `env` and the probe built on it may be used only
        // from the thread that runs the tests.
        vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
        probe.env = env;
        // The factory must be in place before a `VideoAd` is made. It captures this fixture, which
        // is why the destructor takes it away again.
        QUOR::IVideoAdBridge::SetInstance([this] { return std::make_unique<QUOR::VideoAdBridgeAndroid>(vm); });
        Loom::Initialize();
        Probe("takeCalls", "()Ljava/lang/String;");  // nothing from an earlier test
    }
    ~AndroidBridgeTest() override { QUOR::IVideoAdBridge::SetInstance(nullptr); }

    void SetUp() override { ASSERT_NE(vm, nullptr) << "the JVM did not start"; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Frame(kFrame);
    }

    std::string Probe(const char* method, const char* signature, jint value = 0) {
        return probe.Call(method, signature, value);
    }
    std::string Calls() { return probe.Calls(); }
    void AwaitUi() { probe.AwaitUi(); }
    void FailNext(const char* method) { probe.FailNext(method); }
    // The flag needs a boolean signature, so this goes past `Probe`, whose argument is a `jint`.
    // The class reference is deleted by hand because this native thread does not return to Java,
    // which is what would otherwise free its local references.
    void SetPlayable(bool playable) {
        jclass probeClass = env->FindClass("org/orrery/probe/SdkProbe");
        const jmethodID id = env->GetStaticMethodID(probeClass, "setPlayable", "(Z)V");
        env->CallStaticVoidMethod(probeClass, id, playable ? JNI_TRUE : JNI_FALSE);
        probe.ExpectNoException("setPlayable");
        env->DeleteLocalRef(probeClass);
    }

    // `app` is built from `world` and `backend`, so both stay declared before it and are destroyed
    // after it.
    engine::World world;
    engine::HeadlessBackend backend;
    engine::Application app;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    JvmProbe probe;
};

}  // namespace

TEST_F(AndroidBridgeTest, EachCallReachesJavaWithItsArgumentsOnItsThread) {
    VideoAd ad(171539);
    EXPECT_EQ(Calls(),
              "getVideo(applicationContext,171539)@ui;setListener(org.orrery.services.VideoAdRelay)@ui");
    ad.LoadAd();
    EXPECT_EQ(Calls(), "load()@ui");
    EXPECT_FALSE(ad.IsAdPlayable());
    EXPECT_EQ(Calls(), "isSkiffPlayable()@main");
    SetPlayable(true);
    EXPECT_TRUE(ad.IsAdPlayable());
    ad.PlayAdVideo();
    // Reading the calls also empties the record, so this holds the playable check made just above
    // as well as the play, and nothing older.
    EXPECT_EQ(Calls(), "isSkiffPlayable()@main;playSkiff(applicationContext)@ui");
    ad.Dispose();
    // After `Dispose` the answer is false although the Java side was last set playable, and
    // neither this question nor the load reaches Java.
    EXPECT_FALSE(ad.IsAdPlayable());
    ad.LoadAd();
    EXPECT_EQ(Calls(), "");
}

// Each round raises eight events, so 500 rounds queue 4000 from the Java thread, and a lost,
// doubled or reordered one breaks the comparison.
TEST_F(AndroidBridgeTest, EventsFromAJavaThreadArriveOnTheMainThreadInOrder) {
    VideoAd ad(171539);
    std::vector<std::string> heard;
    bool offMain = false;
    auto note = [&](std::string what) {
        // Collected into one flag and checked once at the end, so a wrong thread gives one failure
        // rather than thousands.
        offMain = offMain || !Loom::OnMainThread();
        heard.push_back(std::move(what));
    };
    ad.VideoAdStart = [&] { note("start"); };
    ad.VideoAdPlayable = [&] { note("playable"); };
    ad.VideoAdClick = [&] { note("click"); };
    ad.VideoCompleted = [&] { note("completed"); };
    ad.VideoAdEnd = [&](bool view, bool clicked) { note("end " + std::to_string(view) + std::to_string(clicked)); };
    ad.VideoAdError = [&](int code) { note("error " + std::to_string(code)); };
    ad.VideoAdShowFail = [&](int code) { note("showfail " + std::to_string(code)); };
    ad.VideoAdClose = [&] { note("close"); };
    constexpr int kRounds = 500;
    Probe("raiseEvents", "(I)V", kRounds);
    EXPECT_TRUE(heard.empty()) << "events wait for the main thread's next frame";
    Frames(1);

    std::vector<std::string> expected;
    for (int i = 0; i < kRounds; ++i) {
        for (std::string e : {"start", "playable", "click", "completed"}) expected.push_back(e);
        // The two flags follow different cycles: rounds 0 to 3 give "end 11", "end 00", "end 10"
        // and "end 01", so swapped arguments would show.
        expected.push_back("end " + std::to_string(i % 2 == 0) + std::to_string(i % 3 == 0));
        expected.push_back("error " + std::to_string(i));
        expected.push_back("showfail " + std::to_string(-i));
        expected.push_back("close");
    }
    EXPECT_FALSE(offMain);
    EXPECT_EQ(heard, expected);
}

TEST_F(AndroidBridgeTest, EventsForADisposedHandleAreDropped) {
    VideoAd ad(171539);
    int heard = 0;
    ad.VideoAdStart = [&heard] { ++heard; };
    // The events are raised before the disposal and no frame has run yet, so they are still
    // waiting when the handle goes.
    Probe("raiseEvents", "(I)V", 3);
    ad.Dispose();
    Frames(2);
    EXPECT_EQ(heard, 0);
}

// A leaked local or global reference keeps the Java objects it names alive.
TEST_F(AndroidBridgeTest, DisposedBridgesLeaveNoReferenceToTheirVideoOrListener) {
    // Repetition makes even an occasional leak show: 200 bridges with 20 checks each make 4000
    // playable calls.
    for (int i = 0; i < 200; ++i) {
        VideoAd ad(171539);
        ad.LoadAd();
        for (int check = 0; check < 20; ++check) ad.IsAdPlayable();
        ad.PlayAdVideo();
        AwaitUi();
        ad.Dispose();
    }
    Probe("raiseEvents", "(I)V", 0);
    Calls();
    // The probe hands back every result as text, even that of a Java method returning an int.
    EXPECT_EQ(Probe("liveAfterGc", "()I"), "0");
}

TEST_F(AndroidBridgeTest, AJavaExceptionIsClearedReportedAndBecomesAnErrorEvent) {
    engine::LogCapture log;
    VideoAd ad(171539);
    std::vector<std::string> heard;
    ad.VideoAdError = [&](int code) { heard.push_back("error " + std::to_string(code)); };
    ad.VideoAdShowFail = [&](int code) { heard.push_back("showfail " + std::to_string(code)); };
    AwaitUi();

    FailNext("isSkiffPlayable");
    EXPECT_FALSE(ad.IsAdPlayable());
    // A pending exception would make most later JNI calls invalid, so it has to be gone by the
    // time the call returns.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.Contains("isSkiffPlayable threw java.lang.IllegalStateException: stand-in isSkiffPlayable failed"));

    FailNext("load");
    ad.LoadAd();
    // The load runs on the UI thread, so the test waits for it to fail before arming the next
    // failure.
    AwaitUi();
    FailNext("playSkiff");
    ad.PlayAdVideo();
    AwaitUi();
    Frames(1);
    EXPECT_TRUE(log.Contains("load threw java.lang.IllegalStateException"));
    EXPECT_TRUE(log.Contains("playSkiff threw java.lang.IllegalStateException"));
    // A failed load becomes an error event and a failed play a show failure, both with code -1.
    // The failed playable check raises neither; it only answers false.
    EXPECT_EQ(heard, (std::vector<std::string>{"error -1", "showfail -1"}));

    // The bridge still works afterwards.
    SetPlayable(true);
    EXPECT_TRUE(ad.IsAdPlayable());
}
