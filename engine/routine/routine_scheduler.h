#pragma once
// Resumes started routines at the points of the frame their waits name. Routines resume in
// the order they were started; one started during a pass runs its first step at once and
// is next resumed on a later pass.
#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Clock;

class RoutineScheduler : public std::enable_shared_from_this<RoutineScheduler> {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(std::uint64_t id);
    // Stops every routine owned by one of these components.
    void StopOwners(std::span<Component* const> owners);
    RoutineState StateOf(std::uint64_t id) const;
    size_t runningCount() const { return live_.size(); }

    void ResumeFramePass();   // next-frame, seconds and until waits
    void ResumeEndOfFrame();
    void ResumeFixedStep();

    // Called from inside an awaiter: arms the wait of the routine that is suspending.
    void Arm(RoutineEntry& entry, WaitKind kind, double seconds, std::unique_ptr<std::function<bool()>> until);

private:
    bool IsDue(const RoutineEntry& entry) const;
    void ResumeWhere(WaitKind kind);
    void Resume(RoutineEntry& entry);
    void SetWait(RoutineEntry& entry, WaitKind kind);
    void Finish(RoutineEntry& entry, RoutineState state);
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::unordered_map<std::uint64_t, RoutineEntry*> live_;
    // Outcome of routines that ended, so handles can still tell finished from stopped.
    std::unordered_map<std::uint64_t, RoutineState> ended_;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
    bool compactDue_ = false;  // a routine ended since the last sweep
    // How many routines are armed with each kind of wait.
    std::array<size_t, kWaitKinds> waiting_{};
};

}  // namespace engine
