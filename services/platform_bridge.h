#pragma once
// The one slot per device service that says which implementation this process talks to: the
// phone's SDK (set at start), the desktop's (set by the program), or, when nothing was set,
// the service's inert base class, whose every operation does nothing. Main thread only.
#include <functional>
#include <memory>

template <typename Service>
class PlatformBridge {
public:
    using Factory = std::function<std::unique_ptr<Service>()>;

    // Replaces the choice; the next use makes a bridge from it (none: the inert one).
    static void SetFactory(Factory factory) {
        Slot().factory = std::move(factory);
        Slot().bridge.reset();
    }
    // A fresh bridge from the current choice.
    static std::unique_ptr<Service> Make() {
        Factory& factory = Slot().factory;
        std::unique_ptr<Service> made = factory ? factory() : nullptr;
        return made ? std::move(made) : std::make_unique<Service>();
    }
    // The bridge in use, made on first use.
    static Service& Get() {
        if (!Slot().bridge) Slot().bridge = Make();
        return *Slot().bridge;
    }

private:
    struct State {
        Factory factory;
        std::unique_ptr<Service> bridge;
    };
    static State& Slot() {
        static State state;
        return state;
    }
};
