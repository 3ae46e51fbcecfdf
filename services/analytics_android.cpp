/*
 * Turns each analytics call of the game into a static call on a Java class. Every method first
 * asks its `java_` for a usable JNIEnv and drops the call when there is none, so callers need no
 * check of their own. Texts become Java strings through JavaText or NewStringUTF, and event
 * parameters become a HashMap through JavaParams, before CallStaticVoid names the class, method
 * and signature. GetDeviceId and SetAnonymousAccount look up their methods themselves because they
 * need the returned object.
 */
#include "services/analytics_android.h"

namespace QUOR {
namespace {

using jni::CallStaticVoid;
using jni::LocalRef;

// NewStringUTF reads up to the first zero byte and expects modified UTF-8, which is the same as
// ASCII for ordinary ids and keys.
LocalRef JavaText(JNIEnv* env, const std::string& text) { return LocalRef(env, env->NewStringUTF(text.c_str())); }

// A java.util.HashMap of the parameters: texts as String, numbers as Integer.
LocalRef JavaParams(JNIEnv* env, const char* service, const EventParams& parameters) {
    LocalRef mapClass(env, env->FindClass("java/util/HashMap"));
    LocalRef integerClass(env, env->FindClass("java/lang/Integer"));
    if (jni::Failed(env, service, "HashMap")) return LocalRef(env, nullptr);
    const jmethodID make = env->GetMethodID(mapClass.cls(), "<init>", "()V");
    // Java generics are erased at run time, so `put` is looked up with plain Object for the key,
    // the value and the returned previous value.
    const jmethodID put = env->GetMethodID(mapClass.cls(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jmethodID box = env->GetStaticMethodID(integerClass.cls(), "valueOf", "(I)Ljava/lang/Integer;");
    if (jni::Failed(env, service, "HashMap")) return LocalRef(env, nullptr);
    LocalRef map(env, env->NewObject(mapClass.cls(), make));
    for (const auto& [key, value] : parameters) {
        LocalRef javaKey = JavaText(env, key);
        // A map holds only objects, so an int is boxed by Integer.valueOf: {"playTimes", 3} is
        // stored as Integer 3, while a text value is stored as a String.
        LocalRef javaValue(env, std::holds_alternative<int>(value)
                                    ? env->CallStaticObjectMethod(integerClass.cls(), box, std::get<int>(value))
                                    : env->NewStringUTF(std::get<std::string>(value).c_str()));
        // `put` returns the value formerly under the key, or null; that too is a local reference,
        // so it gets an owner like the key and the value.
        LocalRef previous(env, env->CallObjectMethod(map.get(), put, javaKey.get(), javaValue.get()));
    }
    if (jni::Failed(env, service, "HashMap.put")) return LocalRef(env, nullptr);
    // Returns a second local reference to the same map, because `map` gives up its own at the end
    // of this function.
    return LocalRef(env, env->NewLocalRef(map.get()));
}

}  // namespace

void TalkingDataAndroid::OnStart(const std::string& appId, const std::string& channelId) {
    JNIEnv* env = java_.Ready();
    if (!env) return;
    LocalRef id = JavaText(env, appId);
    LocalRef channel = JavaText(env, channelId);
    // The arguments after the signature must follow it in number, order and type: Context, app id,
    // channel. The compiler cannot check the string against them.
    CallStaticVoid(env, java_.service(), kAnalyticsClass, "onStart",
                   "(Landroid/content/Context;Ljava/lang/String;Ljava/lang/String;)V", java_.host().context, id.get(),
                   channel.get());
}

void TalkingDataAndroid::OnEnd() {
    JNIEnv* env = java_.Ready();
    if (!env) return;
    CallStaticVoid(env, java_.service(), kAnalyticsClass, "onEnd", "(Landroid/content/Context;)V", java_.host().context);
}

void TalkingDataAndroid::OnEvent(const std::string& eventId, const EventParams& parameters) {
    JNIEnv* env = java_.Ready();
    if (!env) return;
    LocalRef id = JavaText(env, eventId);
    LocalRef map = JavaParams(env, java_.service(), parameters);
    // An event whose map could not be built is dropped, not sent without its parameters. An event
    // with no parameters still gets here with an empty map.
    if (!map) return;
    CallStaticVoid(env, java_.service(), kAnalyticsClass, "onEvent", "(Ljava/lang/String;Ljava/util/Map;)V", id.get(),
                   map.get());
}

// Any failure gives an empty string: no JNIEnv, no such method, or a Java exception during the
// call.
std::string TalkingDataAndroid::GetDeviceId() {
    JNIEnv* env = java_.Ready();
    if (!env) return {};
    jni::StaticMethod method(env, java_.service(), kAnalyticsClass, "getDeviceId",
                             "(Landroid/content/Context;)Ljava/lang/String;");
    if (!method) return {};
    LocalRef id(env, env->CallStaticObjectMethod(method.type.cls(), method.id, java_.host().context));
    if (jni::Failed(env, java_.service(), "getDeviceId")) return {};
    return jni::ToString(env, id.str());
}

// Works in two steps: the static setAccount returns the account object, then setAccountType on
// that object marks it anonymous. A failure in the second step leaves the account set but its type
// untouched.
void TalkingDataAndroid::SetAnonymousAccount(const std::string& accountId) {
    JNIEnv* env = java_.Ready();
    if (!env) return;
    jni::StaticMethod setAccount(env, java_.service(), kAccountClass, "setAccount",
                                 "(Ljava/lang/String;)Lcom/tendcloud/tenddata/TDGAAccount;");
    if (!setAccount) return;
    LocalRef id = JavaText(env, accountId);
    LocalRef account(env, env->CallStaticObjectMethod(setAccount.type.cls(), setAccount.id, id.get()));
    // JNI does not allow an instance call on a null object, so a null account ends here as well.
    if (jni::Failed(env, java_.service(), "setAccount") || !account) return;
    LocalRef typeClass(env, env->FindClass(kAccountTypeClass));
    if (jni::Failed(env, java_.service(), kAccountTypeClass)) return;
    // A Java enum constant is a static field of the enum's own type, hence the descriptor that
    // repeats the class name between "L" and ";".
    const jfieldID anonymous =
        env->GetStaticFieldID(typeClass.cls(), "ANONYMOUS", "Lcom/tendcloud/tenddata/TDGAAccount$AccountType;");
    if (jni::Failed(env, java_.service(), "ANONYMOUS")) return;
    LocalRef type(env, env->GetStaticObjectField(typeClass.cls(), anonymous));
    // The class found for setAccount serves again here, since that method's signature returns an
    // object of the same class.
    const jmethodID setType = env->GetMethodID(setAccount.type.cls(), "setAccountType",
                                               "(Lcom/tendcloud/tenddata/TDGAAccount$AccountType;)V");
    if (jni::Failed(env, java_.service(), "setAccountType")) return;
    env->CallVoidMethod(account.get(), setType, type.get());
    // Checked for the call just made; the result is not needed because nothing follows.
    jni::Failed(env, java_.service(), "setAccountType");
}

void TalkingDataAndroid::OnMissionCompleted(const std::string& missionId) {
    JNIEnv* env = java_.Ready();
    if (!env) return;
    LocalRef id = JavaText(env, missionId);
    CallStaticVoid(env, java_.service(), kMissionClass, "onCompleted", "(Ljava/lang/String;)V", id.get());
}

void GABridgeAndroid::Init() {
    // The wrapper's init takes an Activity, where the TalkingData calls take a Context.
    if (JNIEnv* env = java_.Ready()) {
        CallStaticVoid(env, java_.service(), kWrapperClass, "init", "(Landroid/app/Activity;)V", java_.host().activity);
    }
}

void GABridgeAndroid::HighestScore(float score) {
    if (JNIEnv* env = java_.Ready()) CallStaticVoid(env, java_.service(), kWrapperClass, "highestScore", "(F)V", score);
}

void GABridgeAndroid::HighestLevel(int level) {
    if (JNIEnv* env = java_.Ready()) CallStaticVoid(env, java_.service(), kWrapperClass, "highestLevel", "(I)V", level);
}

void GABridgeAndroid::LevelStart(int level) {
    if (JNIEnv* env = java_.Ready()) CallStaticVoid(env, java_.service(), kWrapperClass, "levelStart", "(I)V", level);
}

void GABridgeAndroid::LevelFail(int level, float score) {
    if (JNIEnv* env = java_.Ready()) {
        // "(IF)V" stands for an int, then a float, returning void, so the level has to come before
        // the score.
        CallStaticVoid(env, java_.service(), kWrapperClass, "levelFail", "(IF)V", level, score);
    }
}

void GABridgeAndroid::LevelComplete(int level, float score) {
    if (JNIEnv* env = java_.Ready()) {
        CallStaticVoid(env, java_.service(), kWrapperClass, "levelComplete", "(IF)V", level, score);
    }
}

void AppsFlyerBridgeAndroid::CustomerEvent(const char* key) {
    JNIEnv* env = java_.Ready();
    if (!env) return;
    // A null key is sent as an empty text, so NewStringUTF is never given a null pointer.
    LocalRef javaKey(env, env->NewStringUTF(key ? key : ""));
    CallStaticVoid(env, java_.service(), kLogClass, "customEvent", "(Ljava/lang/String;)V", javaKey.get());
}

}  // namespace QUOR
