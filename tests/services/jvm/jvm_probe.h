#pragma once
// The one JVM of the test process (the invocation API allows one), started with the SDK
// stand-ins and the game's relays on its class path, and the probe that reads what the
// stand-ins saw (tests/services/java/org/orrery/probe/SdkProbe.java).
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

JavaVM* Jvm();

struct JvmProbe {
    JNIEnv* env = nullptr;

    // Calls a static method of the probe (returning nothing, an int or a string; `value` is
    // the int argument of a void method); a test never leaves an exception pending.
    std::string Call(const char* method, const char* signature, jint value = 0);
    // The calls the stand-ins saw since the last look, each with its thread: "name(args)@thread".
    std::string Calls() { return Call("takeCalls", "()Ljava/lang/String;"); }
    void AwaitUi() { Call("awaitUi", "()V"); }
    void FailNext(const char* method);
    void ExpectNoException(const char* what);
};
