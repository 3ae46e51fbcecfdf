#pragma once
// A component that exists once and survives scene loads: found in the scene or made on first
// use, and a second copy that wakes removes itself. Main thread only.
#include <string>

#include "app/singleton_support.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

template <typename T>
class SceneSingleton : public engine::Component {
public:
    // The stored instance; else one found in the running scene; else a new object named
    // after T. None (and an error line) only when no application runs to hold it.
    static T* Instance() {
        engine::World* world = m_Instance ? nullptr : singleton_support::RunningWorld();
        if (world && !m_Instance) m_Instance = world->FindObjectOfType<T>();
        if (world && !m_Instance) m_Instance = singleton_support::CreateKeptObject(*world, typeid(T)).template AddComponent<T>();
        if (!m_Instance) engine::Log::Error("SceneSingleton: no instance of " + singleton_support::TypeName(typeid(T)));
        return static_cast<T*>(m_Instance);
    }

protected:
    ~SceneSingleton() override {
        if (m_Instance == this) m_Instance = nullptr;
    }
    // Duplicates remove themselves (and go quiet at once, so no lookup finds them first).
    void Awake() override {
        if (m_Instance && m_Instance != this) {
            SetEnabled(false);
            world().Destroy(&gameObject());
            return;
        }
        m_Instance = this;
        world().DontDestroyOnLoad(gameObject());
    }
    void OnApplicationQuit() override {
        if (m_Instance == this) m_Instance = nullptr;
    }

private:
    static inline SceneSingleton* m_Instance = nullptr;
};
