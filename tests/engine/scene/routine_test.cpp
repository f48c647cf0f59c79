/*
 * Checks when routines resume, what ends them and how one waits for another. Runner's routines
 * count their rounds or set a flag, and the tests start them, run a known number of frames and
 * compare. A routine runs up to its first wait inside StartRoutine, so a count is one ahead of the
 * number of times it was resumed.
 */
#include "support/engine_test.h"

namespace gm {
namespace {

struct Runner : Component {
    // The callback runs before the count goes up, so it sees the number of rounds already
    // finished, 0 in the first.
    Routine Count(Wait pause, Action<> eachStep = nullptr) {
        for (;;) {
            if (eachStep)
                eachStep();
            ++Steps;
            co_await pause;
        }
    }

    Routine Fail() {
        // Waits first, so that the exception comes out of a later frame and not out of
        // StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("flat tyre");
    }

    Routine Pause(float seconds) { co_await Seconds(seconds); }

    // Takes whatever can be awaited: a handle, a routine or a load. The flag stays false if the
    // awaited one throws.
    template <class Awaited>
    Routine FinishAfter(Awaited awaited) {
        co_await awaited;
        Finished = true;
    }

    int Steps = 0;
    bool Finished = false;
};

class RoutineTest : public EngineTest {
protected:
    static Runner& NewRunner() { return Node::Create("runner").Add<Runner>(); }

    Runner& _runner = NewRunner();
};

TEST_F(RoutineTest, WaitsCountTheirOwnKindOfTime) {
    struct Case {
        Wait Pause;
        int ResumedInASecond, ResumedWhileTimeStands;
    };
    // At 60 frames a second, waits of 20 frames end 3 times and waits of 0.1 seconds 10 times.
    // With time stopped, frame waits and real seconds go on, and a wait of zero seconds still ends
    // at the next frame.
    const Case cases[] = {{NextFrame(), 60, 60},  {Frames(20), 3, 3},     {NextPhysicsStep(), 50, 0},
                          {EndOfFrame(), 60, 60}, {Seconds(0.1f), 10, 0}, {RealSeconds(0.1f), 10, 10},
                          {Seconds(0), 60, 60}};
    for (const Case& c : cases) {
        Runner& runner = NewRunner();
        runner.StartRoutine(runner.Count(c.Pause));
        EXPECT_EQ(std::exchange(runner.Steps, 0), 1) << "it runs to its first wait inside the call";
        // The case before left time standing.
        Time::SetScale(1);
        RunSeconds(1);
        EXPECT_EQ(std::exchange(runner.Steps, 0), c.ResumedInASecond);
        Time::SetScale(0);
        RunSeconds(1);
        EXPECT_EQ(runner.Steps, c.ResumedWhileTimeStands);
    }
}

TEST_F(RoutineTest, OneThatEndsItselfStillFinishesTheStep) {
    const Action<Runner&, RoutineHandle&> endings[] = {
        [](Runner& runner, RoutineHandle& own) { runner.StopRoutine(own); },
        [](Runner& runner, RoutineHandle&) { runner.StopAllRoutines(); },
        [](Runner& runner, RoutineHandle&) {
            // Switching the node off ends its routines, and switching it on again does not bring
            // them back.
            runner.node().SetActive(false);
            runner.node().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Runner& runner = NewRunner();
        // Declared ahead of the start because the first round runs before StartRoutine has
        // returned a handle to assign.
        RoutineHandle handle;
        handle = runner.StartRoutine(runner.Count(NextFrame(), [&] {
            if (runner.Steps == 2)
                end(runner, handle);
        }));
        RunFrames(10);
        // The callback ends the routine when Steps is 2; the round still goes on to count 3, and
        // the wait after it is not resumed.
        EXPECT_EQ(runner.Steps, 3);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, OneMayDestroyItsOwnNode) {
    // The fixture's plain reference would dangle after the destruction, whereas this one can be
    // asked.
    const Ref<Runner> runner = _runner;
    runner->StartRoutine(runner->Count(NextFrame(), [&] {
        if (runner->Steps == 1)
            runner->node().DestroyNow();
    }));
    RunFrames(3);
    EXPECT_FALSE(runner);
}

TEST_F(RoutineTest, GoesOnWhenDisabledButNeedsAnActiveNode) {
    _runner.StartRoutine(_runner.Count(NextFrame()));
    _runner.SetEnabled(false);
    RunFrames(2);
    _runner.node().SetActive(false);
    EXPECT_FALSE(_runner.StartRoutine(_runner.Count(NextFrame())));
    RunFrames(2);
    // One round at the start and two while disabled; the inactive node adds none and refuses the
    // second routine.
    EXPECT_EQ(_runner.Steps, 3);
}

TEST_F(RoutineTest, StoppingOneResumesWhoeverWaitsForIt) {
    Runner& other = NewRunner();
    RoutineHandle endless = other.StartRoutine(other.Count(NextFrame()));
    _runner.StartRoutine(_runner.FinishAfter(endless));
    RunFrames(5);
    EXPECT_FALSE(_runner.Finished);
    other.StopRoutine(endless);
    RunFrames();
    EXPECT_TRUE(_runner.Finished);
}

TEST_F(RoutineTest, AnAwaitedRoutineReturnsOrFailsIntoItsCaller) {
    _runner.StartRoutine(_runner.FinishAfter(_runner.Fail()));
    RunFrames(5);
    ExpectError("flat tyre");
    EXPECT_FALSE(_runner.Finished);

    _runner.StartRoutine(_runner.FinishAfter(_runner.Pause(0.5f)));
    // Half a second is 30 frames, so it is still waiting after 29. The caller goes on in the same
    // frame in which the awaited routine ends.
    RunFrames(29);
    EXPECT_FALSE(_runner.Finished);
    RunFrames();
    EXPECT_TRUE(_runner.Finished);
}

TEST_F(RoutineTest, APersistentOneOutlivesTheSceneLoadItWaitsFor) {
    // Otherwise the load would destroy the node, and with it the routine waiting for that load.
    _runner.node().MakePersistent();
    Scenes::Register("next", [](Node&) {});
    _runner.StartRoutine(_runner.FinishAfter(Scenes::LoadAsync("next").Finished()));
    ASSERT_TRUE(RunUntil([&] { return _runner.Finished; }));
    EXPECT_EQ(Scenes::ActiveName(), "next");
}

} // namespace
} // namespace gm
