#pragma once
// The phone's side of the maker's smaller services: calls that show something are posted to
// the activity's UI thread; the rank query runs on the calling thread. The ranking page's
// reward comes back through the game's Java listener and is passed on from the main thread.
#include <jni.h>

#include "services/app_rater.h"
#include "services/jni_support_android.h"
#include "services/quor_services.h"

namespace QUOR {

class AppRaterBridgeAndroid : public AppRaterBridge {
public:
    static constexpr const char* kGradeClass = "com/grade/Grade";

    explicit AppRaterBridgeAndroid(JavaVM* vm) : java_(vm, "rating SDK") {}
    void SetFirstShowTime(int hours) override;
    void ShowRatingDialog() override;

private:
    jni::JavaService java_;
};

class RankBridgeAndroid : public RankBridge {
public:
    static constexpr const char* kRankClass = "com/ladderkit/game/rank/Rank";
    static constexpr const char* kListenerClass = "org/orrery/services/RankRewardRelay";

    explicit RankBridgeAndroid(JavaVM* vm) : java_(vm, "rank SDK") {}
    void GoToRankPage() override;
    void ReportData(const std::string& userName, std::int64_t score) override;
    void ReportEntryApp() override;
    int GetRank() override;

private:
    static void JNICALL NativeReward(JNIEnv* env, jclass, jint type);

    jni::JavaService java_;
};

class RewardWallBridgeAndroid : public RewardWallBridge {
public:
    static constexpr const char* kAudienceClass = "com/quor/stump/QuorAudience";

    explicit RewardWallBridgeAndroid(JavaVM* vm) : java_(vm, "reward wall") {}
    void ShowRewardDialog() override;
    void ShowRewardPage() override;

private:
    void ShowOnUi(const char* method);

    jni::JavaService java_;
};

class ShareBridgeAndroid : public ShareBridge {
public:
    static constexpr const char* kShareClass = "com/share/QuorShare";

    explicit ShareBridgeAndroid(JavaVM* vm) : java_(vm, "share SDK") {}
    void ShareScreenShot(const std::string& path) override;

private:
    jni::JavaService java_;
};

}  // namespace QUOR
