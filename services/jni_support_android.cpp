/*
 * Carries the bridges' calls into Java and brings queued work back on the UI thread. JavaService
 * fetches the host activity and context through Host, then OnUi wraps the work with its own global
 * references and gives it to PostToUi. That stores it in a process-wide queue under a token and
 * sends only the token to Java; RunOnUi receives the token and runs the work. Lookups and calls
 * into Java are followed by Failed, since JNI allows very few calls while an exception is pending.
 */
#include "services/jni_support_android.h"

#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace QUOR::jni {

bool Failed(JNIEnv* env, std::string_view service, std::string_view call) {
    if (!env->ExceptionCheck()) return false;
    LocalRef thrown(env, env->ExceptionOccurred());
    // Cleared before the lookups below, which JNI does not permit with an exception pending.
    // `thrown` keeps the object for the message.
    env->ExceptionClear();
    std::string text = "unknown";
    LocalRef type(env, env->FindClass("java/lang/Object"));
    // Looked up on Object, yet the call dispatches virtually, so the exception's own toString
    // supplies the text.
    const jmethodID toString = type ? env->GetMethodID(type.cls(), "toString", "()Ljava/lang/String;") : nullptr;
    if (toString && thrown) {
        LocalRef message(env, env->CallObjectMethod(thrown.get(), toString));
        // toString can throw as well; that second exception is dropped and the text stays
        // "unknown".
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (message) {
            text = ToString(env, message.str());
        }
    }
    engine::Log::Error(fmt::format("{}: {} threw {}", service, call, text));
    return true;
}

std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string copy = chars;
    // The characters belong to the JVM until released, hence the copy first.
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

jobject Global(JNIEnv* env, const LocalRef& local) { return local ? env->NewGlobalRef(local.get()) : nullptr; }

void DropGlobal(JNIEnv* env, jobject& global) {
    if (global) env->DeleteGlobalRef(global);
    global = nullptr;
}

JNIEnv* Env(JavaVM* vm) {
    void* env = nullptr;
    // Attaches only a thread that GetEnv reports as detached; other failures leave `env` null,
    // which callers receive as no environment.
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool Host::Fetch(JNIEnv* env, std::string_view service) {
    // The activity marks a completed fetch, so later calls skip the Java lookups until Drop clears
    // it.
    if (activity) return true;
    LocalRef player(env, env->FindClass(kPlayerClass));
    if (Failed(env, service, kPlayerClass)) return false;
    const jfieldID field = env->GetStaticFieldID(player.cls(), "currentActivity", "Landroid/app/Activity;");
    if (Failed(env, service, "currentActivity")) return false;
    LocalRef current(env, env->GetStaticObjectField(player.cls(), field));
    // A null activity throws nothing, so it needs its own test; this case returns false without a
    // log line.
    if (Failed(env, service, "currentActivity") || !current) return false;
    LocalRef activityClass(env, env->GetObjectClass(current.get()));
    const jmethodID getContext =
        env->GetMethodID(activityClass.cls(), "getApplicationContext", "()Landroid/content/Context;");
    if (Failed(env, service, "getApplicationContext")) return false;
    LocalRef appContext(env, env->CallObjectMethod(current.get(), getContext));
    if (Failed(env, service, "getApplicationContext")) return false;
    // Stored after the last lookup has passed, so a failed fetch leaves both fields null and the
    // next call tries again. Global references are needed because local ones are bound to this
    // thread and are released on return.
    activity = Global(env, current);
    context = Global(env, appContext);
    return true;
}

void Host::Drop(JNIEnv* env) {
    DropGlobal(env, activity);
    DropGlobal(env, context);
}

StaticMethod::StaticMethod(JNIEnv* env, std::string_view service, const char* className, const char* method,
                           const char* signature)
    : type(env, env->FindClass(className)) {
    // Leaves `id` null, which makes the whole object test false.
    if (Failed(env, service, className) || !type) return;
    id = env->GetStaticMethodID(type.cls(), method, signature);
    if (Failed(env, service, method)) id = nullptr;
}

namespace {

// Work waiting for the UI thread, by token; the relay hands the token back on that thread.
struct UiQueue {
    // Guards the other fields, as work can be posted on one thread and run on another.
    std::mutex lock;
    std::map<jlong, std::function<void(JNIEnv*)>> work;
    jlong lastToken = 0;
    bool registered = false;
};

UiQueue& Queue() {
    static UiQueue queue;
    return queue;
}

// The native side of the relay's "run". A token that is no longer queued is ignored, so a repeated
// one runs nothing.
void JNICALL RunOnUi(JNIEnv* env, jclass, jlong token) {
    std::function<void(JNIEnv*)> work;
    {
        UiQueue& queue = Queue();
        std::lock_guard lock(queue.lock);
        const auto found = queue.work.find(token);
        if (found == queue.work.end()) return;
        // Moved out and erased under the lock but run after it is released, so the work may itself
        // call PostToUi without deadlocking on this mutex.
        work = std::move(found->second);
        queue.work.erase(found);
    }
    work(env);
}

}  // namespace

bool PostToUi(JavaVM* vm, jobject activity, std::string_view service, std::function<void(JNIEnv*)> work) {
    JNIEnv* env = Env(vm);
    if (!env || !activity) return false;
    LocalRef relay(env, env->FindClass(kUiRelayClass));
    if (Failed(env, service, kUiRelayClass)) return false;
    UiQueue& queue = Queue();
    jlong token = 0;
    {
        std::lock_guard lock(queue.lock);
        // The native method is bound once per process, before the first post, because the relay
        // needs it to hand a token back. A failed registration leaves the flag false, and the next
        // post tries again.
        if (!queue.registered) {
            static const JNINativeMethod natives[] = {
                {const_cast<char*>("run"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&RunOnUi)}};
            env->RegisterNatives(relay.cls(), natives, 1);
            if (Failed(env, service, "RegisterNatives")) return false;
            queue.registered = true;
        }
        token = ++queue.lastToken;
        // Queued before the Java call, since the UI thread may run the token before that call
        // returns. The lock is released first because RunOnUi takes it too, possibly on this very
        // thread.
        queue.work[token] = std::move(work);
    }
    const jmethodID post = env->GetStaticMethodID(relay.cls(), "post", "(Landroid/app/Activity;J)V");
    if (!Failed(env, service, "post")) {
        env->CallStaticVoidMethod(relay.cls(), post, activity, token);
        if (!Failed(env, service, "runOnUiThread")) return true;
    }
    std::lock_guard lock(queue.lock);
    // Withdraws the work, so that a false result means it will not run later.
    queue.work.erase(token);
    return false;
}

}  // namespace QUOR::jni

namespace QUOR::jni {

JavaService::~JavaService() {
    // With nothing fetched there is nothing to release, and the thread need not be attached.
    if (!host_.activity) return;
    if (JNIEnv* env = Env(vm_)) host_.Drop(env);
}

JNIEnv* JavaService::Ready() {
    JNIEnv* env = Env(vm_);
    if (!env) {
        engine::Log::Error(fmt::format("{}: this thread cannot reach the JVM", service_));
        return nullptr;
    }
    return host_.Fetch(env, service_) ? env : nullptr;
}

// The work holds references of its own, so it stays sound even if the bridge goes first.
void JavaService::OnUi(std::function<void(JNIEnv*, jobject activity, jobject context)> work) {
    JNIEnv* env = Ready();
    if (!env) return;
    jobject activity = env->NewGlobalRef(host_.activity);
    jobject context = env->NewGlobalRef(host_.context);
    const bool posted =
        PostToUi(vm_, host_.activity, service_, [work = std::move(work), activity, context](JNIEnv* ui) mutable {
            // Uses the UI thread's environment throughout, because a JNIEnv is valid only on its
            // own thread. The lambda is mutable since DropGlobal nulls the captured references.
            work(ui, activity, context);
            DropGlobal(ui, activity);
            DropGlobal(ui, context);
        });
    // Once posted, the lambda releases the two references; otherwise it will not run, and they are
    // released here.
    if (posted) return;
    DropGlobal(env, activity);
    DropGlobal(env, context);
}

}  // namespace QUOR::jni
