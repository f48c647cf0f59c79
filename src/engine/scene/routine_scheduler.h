#pragma once

#include "engine/core/global.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

#include <vector>

namespace gm {

class Component;

// A started routine and where it stands.
struct RoutineRun {
    bool IsOver() const;

    Routine Body;
    Routine::Frame Innermost; // the body, or the routine that it is awaiting
    Ref<Component> Owner;
    uint32_t OwnerEpoch = 0;
    Wait Pending;
    int64_t WaitingSince = 0; // frame
    double DueAt = 0;         // on the clock of the wait's kind
    bool Stopped = false;
    bool Executing = false;
};

// Resumes routines, in the order they were started.
class RoutineScheduler : public Service<RoutineScheduler> {
public:
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue(Phase phase);
    // Frees the routines that are over.
    void Sweep();

private:
    static void Resume(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

} // namespace gm
