/*
 * Steps coroutines through the phases of a frame. Start gives a new routine its first step at
 * once; after that ResumeDue picks the runs whose pending wait belongs to the given phase and is
 * due, and Resume continues the innermost frame. A run that ends is only marked as over, and stays
 * in the list until Sweep releases its coroutine and drops it.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace gm {
namespace {

using Phase = RoutineScheduler::Phase;

// Seconds(0.1f) is a hair over six frames; it should not take seven.
constexpr double kRounding = 1e-5;

Phase PhaseOf(Wait::Kind kind) {
    if (kind == Wait::Kind::PhysicsStep)
        return Phase::PhysicsStep;
    return kind == Wait::Kind::EndOfFrame ? Phase::EndOfFrame : Phase::Frame;
}

bool IsDue(const RoutineRun& run) {
    // A timed wait needs more than zero here, so even Seconds(0) goes on no earlier than the next
    // frame.
    const auto framesWaited = static_cast<float>(Time::FrameCount() - run.WaitingSince);
    switch (run.Pending.What) {
    // Frames(0) is raised to 1 and so waits as long as Frames(1).
    case Wait::Kind::Frames: return framesWaited >= std::max(1.f, run.Pending.Amount);
    case Wait::Kind::Seconds: return framesWaited > 0 && Time::Now() + kRounding >= run.DueAt;
    case Wait::Kind::RealSeconds: return framesWaited > 0 && Time::UnscaledNow() + kRounding >= run.DueAt;
    case Wait::Kind::Condition: return run.Pending.Condition();
    case Wait::Kind::PhysicsStep:
    case Wait::Kind::EndOfFrame: return true;
    }
    return true;
}

// Handles may keep the run itself for ever, but not what its frames hold.
void Release(RoutineRun& run) {
    run.Stopped = true;
    // The wait goes too, since its condition may hold objects of its own.
    run.Pending = {};
    run.Body = {};
}

} // namespace

bool RoutineRun::IsOver() const {
    // Raising the owner's epoch ends every run started under the old one without a walk through
    // the list.
    return Stopped || !Owner || Owner->_routineEpoch != OwnerEpoch;
}

RoutineScheduler::~RoutineScheduler() {
    for (const auto& run : _runs)
        Release(*run);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    run->Innermost = routine._frame;
    // The run lives on the heap, so this pointer stays good when _runs grows.
    run->Innermost.promise().Run = run.get();
    run->Body = std::move(routine);
    run->Owner = owner;
    run->OwnerEpoch = owner._routineEpoch;
    _runs.push_back(run);
    Resume(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::ResumeDue(Phase phase) {
    // Those started meanwhile have had their first step already.
    const size_t count = _runs.size();
    for (size_t i = 0; i < count; ++i) {
        // This refers to the run, not to its slot in _runs, so a step that starts another routine
        // and makes the vector reallocate does not invalidate it.
        RoutineRun& run = *_runs[i];
        if (PhaseOf(run.Pending.What) != phase || run.IsOver() || run.Executing)
            continue;
        try {
            if (IsDue(run))
                Resume(run);
        } catch (...) {
            // A condition that throws ends its own run only; the loop goes on to the others.
            run.Stopped = true;
            ReportCurrentException("a routine's condition");
        }
    }
}

void RoutineScheduler::Resume(RoutineRun& run) {
    const Component& owner = *run.Owner; // stays in memory until the frame ends, even if the step destroys it
    run.Executing = true;
    run.Innermost.resume();
    run.Executing = false;

    // The outer body decides whether the run is over: an awaited routine that finishes leaves it
    // going.
    const Routine::Frame body = run.Body._frame;
    run.Stopped |= body.done();
    if (body.promise().Failure)
        Guarded("a routine of " + owner.Describe(), [&] { std::rethrow_exception(body.promise().Failure); });
}

void RoutineScheduler::Sweep() {
    std::erase_if(_runs, [](const auto& run) {
        // A run in the middle of a step is kept for a later sweep, as a coroutine must not be
        // destroyed while it executes.
        if (!run->IsOver() || run->Executing)
            return false;
        Release(*run);
        return true;
    });
}

} // namespace gm
