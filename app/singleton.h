#pragma once
// One shared instance of a plain class, made and forgotten explicitly (main thread only).
#include <memory>

template <typename T>
class Singleton {
public:
    // A fresh instance through T's parameterless constructor; it replaces any earlier one.
    static T& Create() {
        _instance = std::make_unique<T>();
        return *_instance;
    }
    // None before Create and after Destroy.
    static T* Instance() { return _instance.get(); }
    static void Destroy() { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};
