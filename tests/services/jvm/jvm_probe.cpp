/*
 * Starts the Java virtual machine for the tests and calls static methods of a Java probe class in
 * it. Each call looks up the class and method, picks the JNI function by return type, turns an
 * exception into a test failure and frees its local references. A JNIEnv for the current thread
 * must be set before the probe is used.
 */
#include "jvm_probe.h"

// The JVM catches its own faults through signals, and keeps its memory past exit.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\n"; }

// -Xcheck:jni reports any misuse.
JavaVM* Jvm() {
    // The static initializer runs once, so every caller shares one machine. A failed start is
    // remembered as null too and not tried again.
    static JavaVM* vm = [] {
        // The option below points into this string, which must live until the machine has been
        // created.
        std::string classPath = std::string("-Djava.class.path=") + ORRERY_JAVA_CLASSES;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        return JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) == JNI_OK ? made : nullptr;
    }();
    return vm;
}

std::string JvmProbe::Call(const char* method, const char* signature, jint value) {
    jclass probe = env->FindClass("org/orrery/probe/SdkProbe");
    const jmethodID id = env->GetStaticMethodID(probe, method, signature);
    std::string result;
    // The return type ends the signature: "(I)V" gives V, "()I" gives I, and
    // "()Ljava/lang/String;" ends in a semicolon and is taken as an object.
    const char kind = std::string(signature).back();
    jobject text = nullptr;
    if (kind == 'V') {
        // The value is passed even for "()V". JNI reads only the arguments the signature names, so
        // it is then ignored.
        env->CallStaticVoidMethod(probe, id, value);
    } else if (kind == 'I') {
        result = std::to_string(env->CallStaticIntMethod(probe, id));
    } else {
        text = env->CallStaticObjectMethod(probe, id);
    }
    // This must come before the string is read, because JNI allows very few calls while an
    // exception is pending.
    ExpectNoException(method);
    if (text) {
        const char* chars = env->GetStringUTFChars(static_cast<jstring>(text), nullptr);
        // Copies the characters, as the pointer is no longer valid after the release.
        result = chars;
        env->ReleaseStringUTFChars(static_cast<jstring>(text), chars);
        env->DeleteLocalRef(text);
    }
    // The thread doesn't return to Java after each call, so local references would pile up if they
    // weren't deleted here.
    env->DeleteLocalRef(probe);
    return result;
}

void JvmProbe::FailNext(const char* method) {
    jclass probe = env->FindClass("org/orrery/probe/SdkProbe");
    const jmethodID id = env->GetStaticMethodID(probe, "failNext", "(Ljava/lang/String;)V");
    jstring name = env->NewStringUTF(method);
    env->CallStaticVoidMethod(probe, id, name);
    ExpectNoException("failNext");
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(probe);
}

void JvmProbe::ExpectNoException(const char* what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    // Clearing lets later JNI calls go on, so the test is marked as failed but still runs to its
    // end.
    env->ExceptionClear();
    ADD_FAILURE() << what << " threw";
}
