/*
 * Turns the bridge calls into static Java calls. Calls without a result are passed to OnUi as
 * closures, while GetRank calls Java directly because its caller needs the answer. A reward from
 * the ranking page enters through NativeReward and goes on to QuorRank::ReceiveReward.
 */
#include "services/quor_services_android.h"

namespace QUOR {
namespace {

using jni::CallStaticVoid;
using jni::LocalRef;

}  // namespace

void AppRaterBridgeAndroid::SetFirstShowTime(int hours) {
    // The closure captures the service name and the hours by value, not this object, because it
    // may run after the method has returned.
    java_.OnUi([service = java_.service(), hours](JNIEnv* env, jobject, jobject) {
        CallStaticVoid(env, service, kGradeClass, "setFirstShowTime", "(I)V", static_cast<jint>(hours));
    });
}

void AppRaterBridgeAndroid::ShowRatingDialog() {
    java_.OnUi([service = java_.service()](JNIEnv* env, jobject activity, jobject) {
        CallStaticVoid(env, service, kGradeClass, "showRatingDialogUntilPermit", "(Landroid/app/Activity;)V", activity);
    });
}

void RankBridgeAndroid::GoToRankPage() {
    java_.OnUi([service = java_.service()](JNIEnv* env, jobject, jobject context) {
        LocalRef listenerClass(env, env->FindClass(kListenerClass));
        // Each JNI step is checked before the next, since most JNI calls are not allowed while a
        // Java exception is pending.
        if (jni::Failed(env, service, kListenerClass)) return;
        // The name and signature must match the Java declaration: "(I)V" is one int and no result.
        // NativeReward takes a jclass, so reward is a static method there.
        static const JNINativeMethod natives[] = {{const_cast<char*>("reward"), const_cast<char*>("(I)V"),
                                                   reinterpret_cast<void*>(&RankBridgeAndroid::NativeReward)}};
        // The native method is bound before the listener is handed over, so a reward cannot arrive
        // at an unbound method.
        env->RegisterNatives(listenerClass.cls(), natives, 1);
        if (jni::Failed(env, service, "RegisterNatives")) return;
        const jmethodID make = env->GetMethodID(listenerClass.cls(), "<init>", "()V");
        if (jni::Failed(env, service, "RankRewardRelay")) return;
        LocalRef listener(env, env->NewObject(listenerClass.cls(), make));
        if (jni::Failed(env, service, "RankRewardRelay")) return;
        // The page opens only once the listener has been added; otherwise a reward earned there
        // would have no way back.
        if (!CallStaticVoid(env, service, kRankClass, "addRewardCallback",
                            "(Lcom/ladderkit/game/rank/RewardCallback;)V", listener.get())) {
            return;
        }
        CallStaticVoid(env, service, kRankClass, "startRankActivity", "(Landroid/content/Context;)V", context);
    });
}

void JNICALL RankBridgeAndroid::NativeReward(JNIEnv*, jclass, jint type) { QuorRank::ReceiveReward(type); }

void RankBridgeAndroid::ReportData(const std::string& userName, std::int64_t score) {
    // The name is copied into the closure, as the caller's string may be gone when it runs. In the
    // signature, J is Java's long, which is why the score is cast to jlong.
    java_.OnUi([service = java_.service(), userName, score](JNIEnv* env, jobject, jobject context) {
        LocalRef name(env, env->NewStringUTF(userName.c_str()));
        CallStaticVoid(env, service, kRankClass, "reportData", "(Landroid/content/Context;Ljava/lang/String;J)V", context,
                       name.get(), static_cast<jlong>(score));
    });
}

void RankBridgeAndroid::ReportEntryApp() {
    java_.OnUi([service = java_.service()](JNIEnv* env, jobject activity, jobject) {
        CallStaticVoid(env, service, kRankClass, "reportEntryApp", "(Landroid/app/Activity;)V", activity);
    });
}

int RankBridgeAndroid::GetRank() {
    JNIEnv* env = java_.Ready();
    // No usable environment, a method that is not found and a Java exception all give 0, the same
    // answer as the inert base bridge.
    if (!env) return 0;
    jni::StaticMethod method(env, java_.service(), kRankClass, "getRank", "(Landroid/content/Context;)I");
    if (!method) return 0;
    const jint rank = env->CallStaticIntMethod(method.type.cls(), method.id, java_.host().context);
    return jni::Failed(env, java_.service(), "getRank") ? 0 : rank;
}

void RewardWallBridgeAndroid::ShowRewardDialog() { ShowOnUi("showRewardDialog"); }

void RewardWallBridgeAndroid::ShowRewardPage() { ShowOnUi("showRewardActivity"); }

void RewardWallBridgeAndroid::ShowOnUi(const char* method) {
    // Only the pointer is captured, so the method name must outlive the call; both callers pass
    // string literals.
    java_.OnUi([service = java_.service(), method](JNIEnv* env, jobject activity, jobject) {
        CallStaticVoid(env, service, kAudienceClass, method, "(Landroid/app/Activity;)V", activity);
    });
}

void ShareBridgeAndroid::ShareScreenShot(const std::string& path) {
    java_.OnUi([service = java_.service(), path](JNIEnv* env, jobject activity, jobject) {
        // The Java string is made inside the closure because a JNI local reference belongs to the
        // thread that created it.
        LocalRef javaPath(env, env->NewStringUTF(path.c_str()));
        CallStaticVoid(env, service, kShareClass, "shareScreenShot", "(Landroid/app/Activity;Ljava/lang/String;)V",
                       activity, javaPath.get());
    });
}

}  // namespace QUOR
