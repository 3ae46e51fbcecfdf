/*
 * Declares three independent bridges, each implementing a platform-neutral interface with its own
 * JavaService built from the JavaVM. The Java class names sit beside the methods that use them,
 * and the calls themselves are made in the .cpp. The bridges share no state, so one can be made or
 * dropped without the others.
 */
#pragma once
// The phone's analytics: TalkingData's SDK, the maker's GameAnalytics wrapper and the
// AppsFlyer event bridge, all called directly on the calling (main) thread; the SDKs send on
// threads of their own.
#include <jni.h>

#include "services/ga_bridge.h"
#include "services/jni_support_android.h"
#include "services/talking_data_sdk.h"

namespace QUOR {

class TalkingDataAndroid : public TalkingDataSdk {
public:
    // JNI class names use slashes instead of dots, and "$" before a nested class, as in
    // TDGAAccount$AccountType. They must match the packaged Java classes exactly, so a renamed or
    // stripped class makes the lookup fail at run time, not at build time.
    static constexpr const char* kAnalyticsClass = "com/tendcloud/tenddata/TalkingDataGA";
    static constexpr const char* kAccountClass = "com/tendcloud/tenddata/TDGAAccount";
    static constexpr const char* kAccountTypeClass = "com/tendcloud/tenddata/TDGAAccount$AccountType";
    static constexpr const char* kMissionClass = "com/tendcloud/tenddata/TDGAMission";

    explicit TalkingDataAndroid(JavaVM* vm) : java_(vm, "analytics SDK") {}

    void OnStart(const std::string& appId, const std::string& channelId) override;
    void OnEnd() override;
    void OnEvent(const std::string& eventId, const EventParams& parameters) override;
    std::string GetDeviceId() override;
    void SetAnonymousAccount(const std::string& accountId) override;
    void OnMissionCompleted(const std::string& missionId) override;

private:
    jni::JavaService java_;
};

class GABridgeAndroid : public GABridge {
public:
    static constexpr const char* kWrapperClass = "com/logevent/ga/GameAnalyticsWrapper";

    explicit GABridgeAndroid(JavaVM* vm) : java_(vm, "GameAnalytics") {}

    void Init() override;
    void HighestScore(float score) override;
    void HighestLevel(int level) override;
    void LevelStart(int level) override;
    void LevelFail(int level, float score) override;
    void LevelComplete(int level, float score) override;

private:
    jni::JavaService java_;
};

class AppsFlyerBridgeAndroid : public AppsFlyerBridge {
public:
    static constexpr const char* kLogClass = "com/logevent/af/QuorAppsFlyerLog";

    explicit AppsFlyerBridgeAndroid(JavaVM* vm) : java_(vm, "AppsFlyer") {}

    // Accepts null, which is sent as an empty key.
    void CustomerEvent(const char* key) override;

private:
    jni::JavaService java_;
};

}  // namespace QUOR
