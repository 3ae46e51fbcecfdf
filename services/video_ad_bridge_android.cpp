/*
 * Carries calls between the game's threads, the activity's UI thread and the SDK's threads. Create
 * draws a handle, builds the Java relay around it, registers the bridge and posts the making of
 * the video object. Posted calls go out through the relay and return on the UI thread in
 * NativeRunOnUi; listener calls arrive in NativeEvent. Java holds just the handle, not a C++
 * pointer, so both entry points look the bridge up under the registry's lock, and Dispose ends
 * their access by erasing the entry.
 */
#include "services/video_ad_bridge_android.h"

#include <map>
#include <string>


#include "engine/core/log.h"
#include "services/jni_support_android.h"

namespace QUOR {
namespace {

using Kind = VideoAdEventArgs::Kind;

// Live bridges by handle. The UI thread and the SDK's threads reach a bridge only through
// it, so a bridge that is disposed meanwhile is simply not found.
struct Registry {
    // Guards the map, the counter and each bridge's objVideoAdBridge. It stays held while a UI
    // call runs, so Dispose waits for that call to end.
    std::mutex lock;
    std::map<jlong, VideoAdBridgeAndroid*> bridges;
    // Incremented before use, so real handles start at 1 and are not reused; 0 marks a bridge that
    // never got one, and erasing 0 finds nothing.
    jlong lastHandle = 0;
};

Registry& Bridges() {
    static Registry registry;
    return registry;
}

using jni::DropGlobal;
using jni::Global;
using jni::LocalRef;

bool Failed(JNIEnv* env, const char* call) { return jni::Failed(env, "video SDK", call); }

// A missing method or a Java exception reads as false. Each JNI step is checked before its result
// is used, since a failed lookup gives a null id and leaves an exception pending.
bool ReadBool(JNIEnv* env, jobject object, const char* method) {
    LocalRef type(env, env->GetObjectClass(object));
    const jmethodID id = env->GetMethodID(type.cls(), method, "()Z");
    if (Failed(env, method)) return false;
    const bool value = env->CallBooleanMethod(object, id) == JNI_TRUE;
    return !Failed(env, method) && value;
}

// Gives 0 when there is no error object or its code can't be read, which differs from
// kJavaExceptionCode, -1, used when the call itself threw.
int ReadErrorCode(JNIEnv* env, jobject error) {
    if (!error) return 0;
    LocalRef type(env, env->GetObjectClass(error));
    const jmethodID id = env->GetMethodID(type.cls(), "getErrorCode", "()I");
    if (Failed(env, "getErrorCode")) return 0;
    const jint code = env->CallIntMethod(error, id);
    return Failed(env, "getErrorCode") ? 0 : code;
}

// The values a listener call brings, read on the SDK's thread.
VideoAdEventArgs ReadEvent(JNIEnv* env, jint kind, jobject detail) {
    VideoAdEventArgs event;
    // The numbers must agree with those the Java relay passes. Any value outside 0 to 6 is read as
    // End, so a new kind needs its own case here before the relay sends it.
    switch (kind) {
        case 0: event.kind = Kind::Start; break;
        case 1: event.kind = Kind::Click; break;
        case 2: event.kind = Kind::Close; break;
        case 3: event.kind = Kind::Completed; break;
        case 4: event.kind = Kind::Playable; break;
        case 5: event.kind = Kind::Error; event.errorCode = ReadErrorCode(env, detail); break;
        case 6: event.kind = Kind::ShowFail; event.errorCode = ReadErrorCode(env, detail); break;
        default:
            event.kind = Kind::End;
            // Without a result object both flags stay false, so a missing result doesn't count as
            // a successful view.
            event.successfulView = detail && ReadBool(env, detail, "isSuccessfulView");
            event.callToActionClicked = detail && ReadBool(env, detail, "isCallToActionClicked");
            break;
    }
    return event;
}

}  // namespace

VideoAdBridgeAndroid::~VideoAdBridgeAndroid() { Dispose(); }

JNIEnv* VideoAdBridgeAndroid::Env() { return jni::Env(vm_); }

void VideoAdBridgeAndroid::Create(int pid, VideoAd& videoAd) {
    JNIEnv* env = Env();
    if (!env) return engine::Log::Error("video SDK: this thread cannot reach the JVM");
    mVideoAd = &videoAd;
    pid_ = pid;
    Registry& registry = Bridges();
    {
        std::lock_guard lock(registry.lock);
        // The handle is drawn before the relay is made, because the relay's constructor takes it.
        handle_ = ++registry.lastHandle;
    }
    // On failure the bridge is left unregistered and without a video object, so later loads and
    // plays do nothing and IsAdPlayable answers false.
    if (!FetchHost(env) || !MakeRelay(env)) return;
    {
        std::lock_guard lock(registry.lock);
        // Must come before the post: the UI thread finds the bridge through this entry, and
        // without it the request to create the video would be dropped.
        registry.bridges[handle_] = this;
    }
    Post(UiCall::CreateVideo);
}

// The activity from the engine's player class, and the application's context.
bool VideoAdBridgeAndroid::FetchHost(JNIEnv* env) {
    jni::Host host;
    if (!host.Fetch(env, "video SDK")) return false;
    // The bridge now holds these references until Dispose drops them.
    currentActivity = host.activity;
    context = host.context;
    return true;
}

// The game's listener object, which also hops calls onto the UI thread.
bool VideoAdBridgeAndroid::MakeRelay(JNIEnv* env) {
    LocalRef relayClass(env, env->FindClass(kRelayClass));
    if (Failed(env, kRelayClass)) return false;
    static const JNINativeMethod natives[] = {
        {const_cast<char*>("event"), const_cast<char*>("(JILjava/lang/Object;)V"),
         reinterpret_cast<void*>(&VideoAdBridgeAndroid::NativeEvent)},
        {const_cast<char*>("runOnUi"), const_cast<char*>("(JI)V"),
         reinterpret_cast<void*>(&VideoAdBridgeAndroid::NativeRunOnUi)},
    };
    env->RegisterNatives(relayClass.cls(), natives, 2);
    if (Failed(env, "RegisterNatives")) return false;
    const jmethodID make = env->GetMethodID(relayClass.cls(), "<init>", "(J)V");
    if (Failed(env, "VideoAdRelay")) return false;
    LocalRef relay(env, env->NewObject(relayClass.cls(), make, handle_));
    if (Failed(env, "VideoAdRelay")) return false;
    // A local reference is valid only on this thread and for a limited time; the relay is used
    // later from others, so it needs a global one.
    relay_ = Global(env, relay);
    return true;
}

void VideoAdBridgeAndroid::Post(UiCall call) {
    JNIEnv* env = Env();
    if (!env || !relay_) return;
    LocalRef relayClass(env, env->GetObjectClass(relay_));
    const jmethodID post = env->GetMethodID(relayClass.cls(), "post", "(Landroid/app/Activity;I)V");
    if (Failed(env, "post")) return;
    // The call number travels through Java and comes back as the `call` argument of NativeRunOnUi,
    // so both sides depend on UiCall's values.
    env->CallVoidMethod(relay_, post, currentActivity, static_cast<jint>(call));
    Failed(env, "runOnUiThread");
}

void JNICALL VideoAdBridgeAndroid::NativeRunOnUi(JNIEnv* env, jclass, jlong handle, jint call) {
    Registry& registry = Bridges();
    std::lock_guard lock(registry.lock);
    const auto found = registry.bridges.find(handle);
    // An unknown handle means that the bridge was disposed after posting, and the call is dropped.
    if (found != registry.bridges.end()) found->second->RunOnUi(env, static_cast<UiCall>(call));
}

void VideoAdBridgeAndroid::RunOnUi(JNIEnv* env, UiCall call) {
    if (call == UiCall::CreateVideo) return CreateVideoOnUi(env);
    if (!objVideoAdBridge) return;  // no video object yet: nothing to load or play
    if (call == UiCall::LoadVideo) {
        env->CallVoidMethod(objVideoAdBridge, load_);
        Report(env, "load", Kind::Error);
    } else {
        env->CallVoidMethod(objVideoAdBridge, play_, context);
        Report(env, "playSkiff", Kind::ShowFail);
    }
}

void VideoAdBridgeAndroid::CreateVideoOnUi(JNIEnv* env) {
    // This runs inside a native method of the relay, so FindClass searches with the relay's class
    // loader, which can see the application's classes.
    LocalRef manager(env, env->FindClass(kManagerClass));
    if (Failed(env, kManagerClass)) return;
    const jmethodID getVideo = env->GetStaticMethodID(
        manager.cls(), "getVideo", "(Landroid/content/Context;I)Lcom/quorapps/skiff/video/QuorVideo;");
    if (Failed(env, "getVideo")) return;
    LocalRef video(env, env->CallStaticObjectMethod(manager.cls(), getVideo, context, static_cast<jint>(pid_)));
    if (Failed(env, "getVideo") || !video) return;
    LocalRef videoClass(env, env->GetObjectClass(video.get()));
    const jmethodID setListener =
        env->GetMethodID(videoClass.cls(), "setListener", "(Lcom/quorapps/skiff/video/QuorVideoListener;)V");
    load_ = env->GetMethodID(videoClass.cls(), "load", "()V");
    play_ = env->GetMethodID(videoClass.cls(), "playSkiff", "(Landroid/content/Context;)V");
    playable_ = env->GetMethodID(videoClass.cls(), "isSkiffPlayable", "()Z");
    if (Failed(env, "QuorVideo methods")) return;
    env->CallVoidMethod(video.get(), setListener, relay_);
    if (Failed(env, "setListener")) return;
    // Stored last, so a non-null video object means that the method ids are set and the listener
    // is attached. Any earlier return leaves it null.
    objVideoAdBridge = Global(env, video);
}

// A call that threw is cleared and logged, and the handle hears of it as an error, so a
// show that cannot start does not leave the game waiting.
void VideoAdBridgeAndroid::Report(JNIEnv* env, const char* call, Kind kind) {
    if (!Failed(env, call)) return;
    VideoAdEventArgs event;
    event.kind = kind;
    event.errorCode = kJavaExceptionCode;
    // Queued rather than raised here, because this is the UI thread and handlers belong on the
    // main thread.
    VideoAd::QueueEvent(mVideoAd, event);
}

void VideoAdBridgeAndroid::Load() { Post(UiCall::LoadVideo); }

void VideoAdBridgeAndroid::PlayAd() { Post(UiCall::PlayVideo); }

// A direct call on the calling thread; false until the UI thread has made the video object.
bool VideoAdBridgeAndroid::IsAdPlayable() {
    JNIEnv* env = Env();
    if (!env) return false;
    jobject video = nullptr;
    {
        std::lock_guard lock(Bridges().lock);
        // The local reference, taken under the lock, keeps the Java object alive even if Dispose
        // drops the global one before the call below, which runs unlocked.
        if (objVideoAdBridge) video = env->NewLocalRef(objVideoAdBridge);
    }
    if (!video) return false;
    LocalRef held(env, video);
    const bool playable = env->CallBooleanMethod(held.get(), playable_) == JNI_TRUE;
    return !Failed(env, "isSkiffPlayable") && playable;
}

void VideoAdBridgeAndroid::Dispose() {
    // The JVM is needed only if there are references to drop. The video object needs no test,
    // since it can't exist without a relay.
    JNIEnv* env = relay_ || currentActivity || context ? Env() : nullptr;
    jobject video = nullptr;
    {
        Registry& registry = Bridges();
        std::lock_guard lock(registry.lock);
        registry.bridges.erase(handle_);
        video = objVideoAdBridge;
        // Erased and detached in one locked step, so no other thread can find the bridge or its
        // video when the references are dropped below.
        objVideoAdBridge = nullptr;
    }
    if (!env) return;
    DropGlobal(env, video);
    DropGlobal(env, relay_);
    DropGlobal(env, context);
    DropGlobal(env, currentActivity);
}

// On the SDK's thread: read what the call brought, then hand it to the main thread.
void JNICALL VideoAdBridgeAndroid::NativeEvent(JNIEnv* env, jclass, jlong handle, jint kind, jobject detail) {
    // `detail` is a local reference that dies when this call returns, so its values are copied out
    // before the event is queued.
    const VideoAdEventArgs event = ReadEvent(env, kind, detail);
    engine::Ref<VideoAd> ad;
    {
        Registry& registry = Bridges();
        std::lock_guard lock(registry.lock);
        const auto found = registry.bridges.find(handle);
        if (found == registry.bridges.end()) return;
        ad = found->second->mVideoAd;
    }
    VideoAd::QueueEvent(ad, event);
}

}  // namespace QUOR
