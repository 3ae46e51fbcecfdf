/*
 * Work enters through QueueOnMainThread into one of two locked lists, immediate or delayed, and
 * the live dispatcher's Update empties them, immediate work first. RunAsync goes the other way and
 * starts detached threads, counted in numThreads_. _current and initialized are touched on the
 * main thread only, while the lists are shared by all threads under their locks. Enabling,
 * disabling and destroying a dispatcher decide which one is live, and the lists outlast each of
 * them.
 */
#include "app/loom.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "app/screenshot_share.h"
#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/prefs/default_prefs_path.h"

namespace {

// Programs start on the main thread, and static initialisation runs there.
const std::thread::id mainThread = std::this_thread::get_id();

// Stops every exception here: one leaving a thread's function would end the program, and one
// leaving a queued action would drop the rest of its batch.
void RunGuarded(const std::function<void()>& action, const char* what) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(what) + error.what());
    } catch (...) {
        engine::Log::Error(std::string(what) + "unknown exception");
    }
}

// "{0:yyyyMMddHHmmssffff}": local time down to a ten-thousandth of a second.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Microseconds within the second, cut to four digits below: 123456 becomes 1234.
    const auto fraction = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:04}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec, fraction / 100);
}

}  // namespace

// Each list under its own lock, never both held. The live dispatcher publishes the game time
// of its frame, so work delayed from another thread counts from when it was queued.
struct Loom::Queues {
    std::mutex actionsLock;
    std::vector<std::function<void()>> _actions;
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> _delayed;
    std::optional<double> frameTime;  // under delayedLock; none while no dispatcher runs
};

std::atomic<int> Loom::numThreads_{0};
Loom* Loom::_current = nullptr;
bool Loom::initialized = false;

// Built on first use, which C++ makes safe even when several threads arrive together.
Loom::Queues& Loom::queues() {
    static Queues shared;
    return shared;
}

bool Loom::OnMainThread() { return std::this_thread::get_id() == mainThread; }

Loom* Loom::Current() {
    if (!OnMainThread()) return nullptr;
    Initialize();
    return _current;
}

void Loom::Initialize() {
    if (initialized || !OnMainThread() || !singleton_support::RunningWorld()) return;
    // Set before GetSingleton, so a nested Initialize during the creation returns at once.
    initialized = true;
    _current = GetSingleton();
}

// Called with delayedLock held.
std::optional<double> Loom::GameTimeNow(Queues& q) {
    // Other threads never touch the world's clock; they get the time published by the last Update.
    if (OnMainThread() && _current) return _current->world().clock().time();
    return q.frameTime;
}

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
    if (!action) return;
    if (OnMainThread()) Initialize();
    Queues& q = queues();
    // Any delay but zero takes the delayed list; a negative one is due at the next run.
    if (time != 0.0f) {
        std::lock_guard lock(q.delayedLock);
        DelayedQueueItem item{0.0, time, false, std::move(action)};
        // Queued at game time 10 with a delay of 2.5, the item is due at 12.5. With no time known
        // it stays untimed, and a dispatcher that first sees it at 30 makes it due at 32.5.
        if (const auto now = GameTimeNow(q)) {
            item.time = *now + time;
            item.timed = true;
        }
        q._delayed.push_back(std::move(item));
        return;
    }
    std::lock_guard lock(q.actionsLock);
    q._actions.push_back(std::move(action));
}

// The caller, the main thread included, sleeps in steps of 1 ms while maxThreads items are
// running.
void Loom::RunAsync(std::function<void()> a) {
    Initialize();
    while (numThreads_.load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Counted before the thread exists, so the count must be taken back both when the work ends
    // and when no thread can be made.
    numThreads_.fetch_add(1);
    try {
        std::thread([work = std::move(a)] {
            // An empty function is not rejected earlier: calling it throws, and that is logged
            // here.
            RunGuarded(work, "Loom.RunAsync: ");
            numThreads_.fetch_sub(1);
        }).detach();
    } catch (const std::exception& error) {
        numThreads_.fetch_sub(1);
        engine::Log::Error(std::string("Loom.RunAsync: no thread: ") + error.what());
    }
}

Loom::~Loom() { Forget(this); }

void Loom::OnEnable() {
    if (_current && _current != this) return;  // a successor took over while this one was off
    _current = this;
    initialized = true;
    Instance = this;
}

void Loom::OnDisable() { Forget(this); }

// The next Initialize makes a successor; queued work stays for it.
void Loom::Forget(Loom* loom) {
    // Only the live dispatcher may clear the shared state; an older one that is disabled or
    // destroyed leaves its successor alone. This also makes the destructor harmless after
    // OnDisable.
    if (_current != loom) return;
    _current = nullptr;
    initialized = false;
    if (Instance == loom) Instance = nullptr;
    Queues& q = queues();
    std::lock_guard lock(q.delayedLock);
    // Without this, work queued by other threads while no dispatcher runs would count from a stale
    // frame.
    q.frameTime.reset();
}

void Loom::Update() {
    if (_current != this) return;
    {
        Queues& q = queues();
        std::lock_guard lock(q.delayedLock);
        q.frameTime = world().clock().time();
    }
    RunActions();
    RunDelayed();
}

void Loom::RunActions() {
    Queues& q = queues();
    {
        std::lock_guard lock(q.actionsLock);
        _currentActions.clear();
        // The swap takes the whole batch while holding the lock only briefly, and gives the
        // emptied buffer back to the queue.
        _currentActions.swap(q._actions);
    }
    // Outside the lock: actions may queue more, which runs next frame.
    for (const auto& action : _currentActions) RunGuarded(action, "Loom: queued action failed: ");
    _currentActions.clear();
}

void Loom::RunDelayed() {
    Queues& q = queues();
    const double now = world().clock().time();
    {
        std::lock_guard lock(q.delayedLock);
        _currentDelayed.clear();
        auto kept = q._delayed.begin();
        // Due items move out and the others close up towards the front, both in queue order. With
        // due times 5, 9 and 3 at time 6, the first and third run in that order and 9 moves to the
        // front.
        for (auto& item : q._delayed) {
            if (!item.timed) {
                item.time = now + item.delay;
                item.timed = true;
            }
            if (item.time <= now) {
                _currentDelayed.push_back(std::move(item));
            } else {
                // Skips moving an item onto itself, which could lose its action.
                if (&*kept != &item) *kept = std::move(item);
                ++kept;
            }
        }
        q._delayed.erase(kept, q._delayed.end());
    }
    for (const auto& item : _currentDelayed) RunGuarded(item.action, "Loom: delayed action failed: ");
    _currentDelayed.clear();
}

void Loom::GenerateScreenShot() { StartCoroutine(CaptureAtEndOfFrame()); }

engine::Routine Loom::CaptureAtEndOfFrame() {
    co_await engine::EndOfFrame();
    engine::Application* app = engine::Application::Current();
    const std::filesystem::path folder = engine::DefaultPrefsPath().parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string file = folder.string() + "/screencapture" + TimeStamp() + ".png";
    if (!app || !app->backend().CaptureScreenshot(file)) {
        engine::Log::Warning("screenshot: this backend has no pixels to save");
        co_return;
    }
    // Set only after a successful capture, so GetPath keeps the last saved file when one fails.
    path = file;
    engine::Log::Info("===========fileName : " + path);
    if (auto* share = world().FindObjectOfType<ScreenshotShare>()) share->ShareScreenshot(path);
}
