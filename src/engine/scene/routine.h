#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace gm {

struct RoutineRun;

// What a routine waits for. It holds no progress, so one can be kept and awaited many times.
struct Wait {
    enum class Kind { Frames, PhysicsStep, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind What = Kind::Frames;
    float Amount = 1;
    std::function<bool()> Condition = nullptr;
};

inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<float>(count)};
}

inline Wait NextFrame() {
    return Frames(1);
}

// Resumes after the step's contacts.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

// Resumes after the late callbacks, in this frame when asked before them.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// Game time. Zero or less lasts a frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

// Goes on while game time stands.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

// Asks once a frame; does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

// Names a started routine, to stop it or wait for it. It tests true from the start until it is cleared by assigning
// nullptr, also after the routine has ended; IsRunning tells whether it has.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

    explicit operator bool() const { return _run != nullptr; }
    bool IsRunning() const;
    void Stop() const;

private:
    std::shared_ptr<RoutineRun> _run;
};

// The result type of a resumable member function, to be given to Component::StartRoutine. It may co_await a Wait, a
// RoutineHandle, or another Routine, which then runs as a part of this one. Take arguments by value: a reference
// parameter or a capturing lambda dangles after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        bool await_ready() const { return Pending.Condition && Pending.Condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}

        Wait Pending;
    };

    struct CallAwaiter {
        bool await_ready() const { return !Callee; }
        Frame await_suspend(Frame caller) const;
        void await_resume() const;

        Frame Callee;
    };

    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
        WaitAwaiter await_transform(RoutineHandle other) const;
        CallAwaiter await_transform(const Routine& callee) const { return {callee._frame}; }

        RoutineRun* Run = nullptr;
        Frame Caller;
        std::exception_ptr Failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

} // namespace gm
