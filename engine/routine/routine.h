#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning Routine that
// co_awaits waits; the world's scheduler resumes it. Awaiting another Routine runs it nested,
// and the outer one resumes when the inner one finishes.
//
// States: running (waiting or executing), finished (ran to its end), stopped (by handle,
// by its owner's destruction or its object's deactivation). A stopped routine never resumes.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedStep, Until };
inline constexpr std::size_t kWaitKinds = 7;

enum class RoutineState { Running, Finished, Stopped };

// Scheduler-side record of one started routine (its root and the currently innermost frame).
struct RoutineEntry {
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    RoutineState state = RoutineState::Running;
    bool executing = false;
    WaitKind wait = WaitKind::None;
    double deadline = 0.0;
    std::uint64_t waitFrame = 0;
    std::unique_ptr<std::function<bool()>> until;
};

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Nesting: `co_await Inner();` runs Inner now and resumes here when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Waits. Each is co_awaited from inside a Routine, right where it is made.
//
// g++ 12 destroys the temporaries of a co_await expression twice. The awaiters are therefore
// trivially destructible (a condition lives on the heap and passes to the scheduler when the
// routine suspends), and a condition is moved out of its temporary. Still, do not put other
// temporaries with owning members (a shared_ptr, a string) into a co_await expression: make
// them named locals first.
namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()>* until = nullptr;  // owned; handed over at suspension

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Game seconds: stops while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {WaitKind::GameSeconds, seconds, nullptr}; }
// Real seconds: runs on whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) { return {WaitKind::RealSeconds, seconds, nullptr}; }
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, nullptr}; }
// After the frame has been drawn, before destroyed objects are removed.
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0, nullptr}; }
// The next fixed step of the game clock (none run while the time scale is 0).
inline detail::WaitAwaiter FixedStep() { return {WaitKind::FixedStep, 0.0, nullptr}; }
// Checked once a frame, after the updates; resumes on the first frame it holds.
template <typename Condition>
detail::WaitAwaiter WaitUntil(Condition&& condition) {
    return {WaitKind::Until, 0.0, new std::function<bool()>(std::forward<Condition>(condition))};
}

// Refers to a started routine; reads its state and stops it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::weak_ptr<RoutineScheduler> scheduler, std::uint64_t id) : scheduler_(std::move(scheduler)), id_(id) {}
    RoutineState state() const;
    bool isRunning() const { return state() == RoutineState::Running; }
    void Stop();
    explicit operator bool() const { return id_ != 0; }

private:
    std::weak_ptr<RoutineScheduler> scheduler_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
