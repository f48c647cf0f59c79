/*
 * Passes control between nested coroutines that share one RoutineRun. A wait records the innermost
 * frame and its condition there; awaiting a Routine enters it directly, and its end resumes the
 * caller, which rethrows any failure. Stopping only sets a flag.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace gm {

bool RoutineHandle::IsRunning() const {
    return _run && !_run->IsOver();
}

void RoutineHandle::Stop() const {
    if (_run)
        _run->Stopped = true;
}

void Routine::WaitAwaiter::await_suspend(Frame frame) {
    RoutineRun& run = *frame.promise().Run;
    run.Innermost = frame;
    run.WaitingSince = Time::FrameCount();
    run.DueAt = (Pending.What == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + Pending.Amount;
    run.Pending = std::move(Pending);
}

Routine::Frame Routine::CallAwaiter::await_suspend(Frame caller) const {
    Callee.promise().Run = caller.promise().Run;
    Callee.promise().Caller = caller;
    return Callee;
}

void Routine::CallAwaiter::await_resume() const {
    if (Callee && Callee.promise().Failure)
        std::rethrow_exception(Callee.promise().Failure);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    if (promise.Caller && !promise.Run->IsOver())
        return promise.Caller;
    // With no caller, or once the run is over, control returns to whoever resumed the coroutine.
    return std::noop_coroutine();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) const {
    return {Until([other = std::move(other)] { return !other.IsRunning(); })};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // `old` destroys the previous frame on leaving; assigning a routine to itself keeps its frame.
    const Routine old(std::exchange(_frame, std::exchange(other._frame, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_frame)
        _frame.destroy();
}

} // namespace gm
