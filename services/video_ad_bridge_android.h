#pragma once
// The phone's video service: the maker's Java SDK, reached through JNI. Creation, loading and
// playing run on the activity's UI thread; the playable query is a direct call. The SDK's
// listener (the game's Java relay) reports on the SDK's threads, and each event is queued for
// the main thread. Every Java exception is cleared and reported, never left pending.
#include <jni.h>

#include <mutex>

#include "engine/core/ref.h"
#include "services/i_video_ad_bridge.h"
#include "services/video_ad.h"

namespace QUOR {

class VideoAdBridgeAndroid : public IVideoAdBridge {
public:
    // Java classes the bridge relies on.
    static constexpr const char* kManagerClass = "com/quorapps/skiff/video/QuorVideoManager";
    static constexpr const char* kRelayClass = "org/orrery/services/VideoAdRelay";
    // The code of the error events that stand for a Java exception in a call.
    static constexpr int kJavaExceptionCode = -1;

    explicit VideoAdBridgeAndroid(JavaVM* vm) : vm_(vm) {}
    ~VideoAdBridgeAndroid() override;

    void Create(int pid, VideoAd& videoAd) override;
    void Load() override;
    void PlayAd() override;
    bool IsAdPlayable() override;
    void Dispose() override;

private:
    enum class UiCall { CreateVideo = 0, LoadVideo = 1, PlayVideo = 2 };

    static void JNICALL NativeEvent(JNIEnv* env, jclass, jlong handle, jint kind, jobject detail);
    static void JNICALL NativeRunOnUi(JNIEnv* env, jclass, jlong handle, jint call);

    JNIEnv* Env();
    bool FetchHost(JNIEnv* env);
    bool MakeRelay(JNIEnv* env);
    void Post(UiCall call);
    // On the UI thread, with the registry locked.
    void RunOnUi(JNIEnv* env, UiCall call);
    void CreateVideoOnUi(JNIEnv* env);
    void Report(JNIEnv* env, const char* call, VideoAdEventArgs::Kind kind);

    JavaVM* vm_;
    jobject objVideoAdBridge = nullptr;  // made on the UI thread; under the registry's lock
    jobject currentActivity = nullptr;
    jobject context = nullptr;
    jobject relay_ = nullptr;
    jmethodID load_ = nullptr;
    jmethodID play_ = nullptr;
    jmethodID playable_ = nullptr;
    engine::Ref<VideoAd> mVideoAd;
    int pid_ = 0;
    jlong handle_ = 0;
};

}  // namespace QUOR
