/*
 * Passes control between nested routines and hands their waits to the scheduler. Awaiting an inner
 * routine gives it the outer one's entry and makes it the entry's current frame; when it ends, the
 * final awaiter makes the outer one current again. The scheduler therefore always resumes the
 * innermost frame.
 */
#include "engine/routine/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    RoutineEntry* entry = promise.entry;
    // A root has no continuation, and a stopped routine must not go on; both return control to the
    // scheduler's Resume, which then destroys the frames.
    if (promise.continuation && entry && entry->state == RoutineState::Running) {
        entry->current = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error(std::string("routine stopped by an error: ") + error.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown error");
    }
    // Stops the whole routine: an error in an inner one does not reach the outer one's catch
    // blocks.
    if (entry) entry->state = RoutineState::Stopped;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    RoutineEntry* entry = outer.promise().entry;
    handle_.promise().entry = entry;
    handle_.promise().continuation = outer;
    if (entry) entry->current = handle_;
    return handle_;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle handle) noexcept {
    RoutineEntry* entry = handle.promise().entry;
    // Takes ownership first, so the condition is freed even when no scheduler takes it.
    std::unique_ptr<std::function<bool()>> condition(until);
    if (entry && entry->scheduler) entry->scheduler->Arm(*entry, kind, seconds, std::move(condition));
}

RoutineState RoutineHandle::state() const {
    auto scheduler = scheduler_.lock();
    if (!scheduler) return RoutineState::Stopped;
    return scheduler->StateOf(id_);
}

void RoutineHandle::Stop() {
    if (auto scheduler = scheduler_.lock()) scheduler->Stop(id_);
}

}  // namespace engine
