#pragma once
// A component made the first time it is asked for, on an object of its own that survives
// scene loads. Main thread only.
#include <string>

#include "app/singleton_support.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

template <typename T>
class OnDemandSingleton : public engine::Component {
public:
    // None (and an error line) only when no application runs to hold it.
    static T* GetSingleton() {
        if (!Instance) {
            if (engine::World* world = singleton_support::RunningWorld()) {
                Instance = singleton_support::CreateKeptObject(*world, typeid(T)).template AddComponent<T>();
            } else {
                engine::Log::Error("OnDemandSingleton: no application to hold " + singleton_support::TypeName(typeid(T)));
            }
        }
        return static_cast<T*>(Instance);
    }

protected:
    ~OnDemandSingleton() override {
        if (Instance == this) Instance = nullptr;
    }
    static inline OnDemandSingleton* Instance = nullptr;
};
