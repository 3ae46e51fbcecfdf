#pragma once
// What every phone bridge does with JNI: local references that release themselves, Java
// exceptions cleared and logged (never left pending), the host activity and application
// context from the engine's player class, static calls by name, and work posted to the
// activity's UI thread through the game's Java relay.
#include <jni.h>

#include <functional>
#include <string>
#include <string_view>

namespace QUOR::jni {

inline constexpr const char* kPlayerClass = "org/orrery/engine/OrreryPlayer";
inline constexpr const char* kUiRelayClass = "org/orrery/services/UiRelay";

// A local reference released when it goes out of scope: the main thread is attached for
// good, so locals made there would otherwise live as long as the game.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    ~LocalRef() {
        if (object_) env_->DeleteLocalRef(object_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return object_; }
    jclass cls() const { return static_cast<jclass>(object_); }
    jstring str() const { return static_cast<jstring>(object_); }
    explicit operator bool() const { return object_ != nullptr; }

private:
    JNIEnv* env_;
    jobject object_;
};

// Clears a pending Java exception and logs "`service`: `call` threw ...".
bool Failed(JNIEnv* env, std::string_view service, std::string_view call);
jobject Global(JNIEnv* env, const LocalRef& local);
void DropGlobal(JNIEnv* env, jobject& global);
// This thread's environment, attaching it when it is not yet attached; none on failure.
JNIEnv* Env(JavaVM* vm);
std::string ToString(JNIEnv* env, jstring text);

// The running activity and its application context, as global references.
struct Host {
    jobject activity = nullptr;
    jobject context = nullptr;
    bool Fetch(JNIEnv* env, std::string_view service);
    void Drop(JNIEnv* env);
};

// A static method of `className` by name and signature; null (logged) when it cannot be found.
struct StaticMethod {
    LocalRef type;
    jmethodID id = nullptr;
    StaticMethod(JNIEnv* env, std::string_view service, const char* className, const char* method, const char* signature);
    explicit operator bool() const { return id != nullptr; }
};

// Calls a static void method with `args`; false (logged) when it is missing or threw.
template <typename... Args>
bool CallStaticVoid(JNIEnv* env, std::string_view service, const char* className, const char* method,
                    const char* signature, Args... args) {
    StaticMethod target(env, service, className, method, signature);
    if (!target) return false;
    env->CallStaticVoidMethod(target.type.cls(), target.id, args...);
    return !Failed(env, service, method);
}

// Runs `work` on the activity's UI thread, with that thread's environment; false when it
// could not be posted (and will never run).
bool PostToUi(JavaVM* vm, jobject activity, std::string_view service, std::function<void(JNIEnv*)> work);

}  // namespace QUOR::jni

namespace QUOR::jni {

// The common part of a phone bridge: its JVM, its service's name for the log, and the host
// activity and context, fetched on first use and kept until the bridge goes.
class JavaService {
public:
    JavaService(JavaVM* vm, const char* service) : vm_(vm), service_(service) {}
    ~JavaService();
    JavaService(const JavaService&) = delete;
    JavaService& operator=(const JavaService&) = delete;

    const char* service() const { return service_; }
    // This thread's environment with the host fetched; none (logged) when either fails.
    JNIEnv* Ready();
    const Host& host() const { return host_; }
    // Runs `work` on the UI thread with the activity and context of the host.
    void OnUi(std::function<void(JNIEnv*, jobject activity, jobject context)> work);

private:
    JavaVM* vm_;
    const char* service_;
    Host host_;
};

}  // namespace QUOR::jni
