#pragma once
// The main-thread dispatcher. Any thread hands work to the main thread, which runs it in the
// order it was queued during the next frame update, at once or after a delay of game time.
// The queues belong to the process, not to one dispatcher: work queued while none runs (not
// made yet, or disabled) waits for the next one. Only the main thread makes a dispatcher.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/on_demand_singleton.h"

class Loom : public OnDemandSingleton<Loom> {
public:
    // Upper bound of background work items running at once.
    static constexpr int maxThreads = 8;

    // On the main thread: Initialize(), then the live dispatcher. None on other threads.
    static Loom* Current();
    // On the main thread, with an application running and no live dispatcher: makes one on a
    // kept object named "Loom". Does nothing anywhere else.
    static void Initialize();
    // Safe from any thread. `time` is in seconds of game time.
    static void QueueOnMainThread(std::function<void()> action, float time = 0.0f);
    // Runs `a` on a background thread; an exception it throws is logged.
    static void RunAsync(std::function<void()> a);
    // Background work items running now.
    static int numThreads() { return numThreads_.load(); }
    static bool OnMainThread();

    // At the end of this frame saves the screen as a PNG in the data folder and offers it to
    // the share service.
    void GenerateScreenShot();
    const std::string& GetPath() const { return path; }

    ~Loom() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct DelayedQueueItem {
        double time = 0.0;    // due, in game seconds; meaningful once `timed`
        float delay = 0.0f;   // until then: how long after the dispatcher first sees it
        bool timed = false;
        std::function<void()> action;
    };

    struct Queues;
    static Queues& queues();
    static std::optional<double> GameTimeNow(Queues& q);
    static void Forget(Loom* loom);
    void RunActions();
    void RunDelayed();
    engine::Routine CaptureAtEndOfFrame();

    static std::atomic<int> numThreads_;
    static Loom* _current;      // main thread only
    static bool initialized;    // main thread only

    std::vector<std::function<void()>> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
    std::string path;
};
