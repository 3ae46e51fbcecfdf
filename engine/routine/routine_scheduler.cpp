/*
 * Keeps a record for each started routine and resumes it from the pass that matches its wait.
 * Start runs the first step at once; when the routine suspends, Arm notes the wait, and a later
 * pass finds it due and calls Resume. Finish destroys the coroutine but leaves its record in
 * entries_, so a pass can go on walking the list while routines end. Compact sweeps those records
 * once no pass is running.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <unordered_set>

#include "engine/time/clock.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        if (entry->root) entry->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->root = handle;
    entry->current = handle;
    entry->owner = owner;
    entry->scheduler = this;
    entry->id = nextId_++;
    handle.promise().entry = entry.get();
    RoutineEntry& started = *entry;
    live_[started.id] = &started;
    entries_.push_back(std::move(entry));
    const std::uint64_t id = started.id;
    Resume(started);
    return RoutineHandle(weak_from_this(), id);
}

RoutineState RoutineScheduler::StateOf(std::uint64_t id) const {
    if (auto it = live_.find(id); it != live_.end()) return it->second->state;
    if (auto it = ended_.find(id); it != ended_.end()) return it->second;
    // An id in neither map is unknown or was dropped when Compact cleared ended_.
    return RoutineState::Stopped;
}

void RoutineScheduler::Arm(RoutineEntry& entry, WaitKind kind, double seconds,
                           std::unique_ptr<std::function<bool()>> until) {
    SetWait(entry, kind);
    entry.waitFrame = clock_.frameCount();
    entry.until = std::move(until);
    if (kind == WaitKind::GameSeconds) entry.deadline = clock_.time() + seconds;
    if (kind == WaitKind::RealSeconds) entry.deadline = clock_.unscaledTime() + seconds;
}

void RoutineScheduler::SetWait(RoutineEntry& entry, WaitKind kind) {
    // waiting_ must match the armed waits exactly, since ResumeWhere skips its walk when a kind's
    // count is 0.
    if (entry.wait != WaitKind::None) --waiting_[static_cast<size_t>(entry.wait)];
    if (kind != WaitKind::None) ++waiting_[static_cast<size_t>(kind)];
    entry.wait = kind;
}

void RoutineScheduler::Finish(RoutineEntry& entry, RoutineState state) {
    entry.state = state;
    SetWait(entry, WaitKind::None);
    if (entry.root) {
        entry.root.destroy();
        // The empty root marks the record for Compact and keeps the destructor from destroying the
        // frame twice.
        entry.root = {};
    }
    live_.erase(entry.id);
    ended_[entry.id] = state;
    compactDue_ = true;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    SetWait(entry, WaitKind::None);
    entry.executing = true;
    entry.current.resume();
    entry.executing = false;
    // Tested before done(), so a routine that stops itself and then runs to its end still counts
    // as stopped.
    if (entry.state == RoutineState::Stopped) {
        Finish(entry, RoutineState::Stopped);
    } else if (entry.root.done()) {
        Finish(entry, RoutineState::Finished);
    }
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    RoutineEntry& entry = *it->second;
    if (entry.executing) {
        // A coroutine can't be destroyed while it runs, so Resume finishes it once control is
        // back.
        entry.state = RoutineState::Stopped;  // torn down as soon as it suspends
    } else {
        Finish(entry, RoutineState::Stopped);
    }
}

void RoutineScheduler::StopOwners(std::span<Component* const> owners) {
    if (live_.empty() || owners.empty()) return;
    const std::unordered_set<Component*> set(owners.begin(), owners.end());
    for (auto& entry : entries_) {
        if (entry->state == RoutineState::Running && entry->root && set.count(entry->owner)) Stop(entry->id);
    }
}

bool RoutineScheduler::IsDue(const RoutineEntry& entry) const {
    // Nothing resumes on the frame it suspended on, so a wait always spans a frame boundary.
    if (entry.waitFrame >= clock_.frameCount()) return false;
    switch (entry.wait) {
        case WaitKind::NextFrame: return true;
        // The slack absorbs rounding in the clock: a deadline of 2.0 is met at 1.9999999995.
        case WaitKind::GameSeconds: return clock_.time() + 1e-9 >= entry.deadline;
        case WaitKind::RealSeconds: return clock_.unscaledTime() + 1e-9 >= entry.deadline;
        case WaitKind::Until: return !entry.until || !*entry.until || (*entry.until)();
        default: return false;
    }
}

void RoutineScheduler::ResumeWhere(WaitKind kind) {
    // The end-of-frame and fixed-step passes (several a frame) mostly find no one waiting.
    if (kind != WaitKind::None && waiting_[static_cast<size_t>(kind)] == 0) {
        if (passDepth_ == 0) Compact();
        return;
    }
    ++passDepth_;
    // Routines started during the pass are appended past count and left for a later one. The loop
    // goes by index because an append may move the vector's storage; the records themselves stay
    // put.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *entries_[i];
        if (entry.state != RoutineState::Running || !entry.root || entry.executing) continue;
        // A named kind skips IsDue and its frame check, so a routine that awaits FixedStep again
        // can resume at two steps of one frame.
        const bool due = kind == WaitKind::None ? IsDue(entry) : entry.wait == kind;
        if (due) Resume(entry);
    }
    --passDepth_;
    // A nested pass must not compact, as that would shift the indexes of the outer one.
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeFramePass() { ResumeWhere(WaitKind::None); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeWhere(WaitKind::EndOfFrame); }
void RoutineScheduler::ResumeFixedStep() { ResumeWhere(WaitKind::FixedStep); }

void RoutineScheduler::Compact() {
    // Most passes end none: the list is swept only after one ended.
    if (!compactDue_) return;
    compactDue_ = false;
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& entry) { return !entry->root; });
    // Only recent outcomes are worth keeping; an old handle then reads as stopped.
    if (ended_.size() > 4096) ended_.clear();
}

}  // namespace engine
