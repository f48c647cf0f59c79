#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class Label;

// The countdown that floats over the head box of the garage's stand. A video's skip runs it down quickly.
class GiftBoxTimer3D : public Component {
public:
    Ref<Node> Root;
    Ref<Label> Text;
    float timeAccelerating = 1; // s, of the run-down after a skip

    void Show();
    void Hide();
    void SetTime(TimeSpan left);
    void StartAccelerationTimer(TimeSpan from, TimeSpan to);
    bool IsAccelerating() const { return _acceleration.IsRunning(); }

private:
    Routine Accelerate(TimeSpan from, TimeSpan to);

    RoutineHandle _acceleration;
};

} // namespace gm
