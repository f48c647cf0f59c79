#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class Animator;
class Label;

// The countdown that floats over the head box of the garage's stand, in a plain and a VIP dress. A video's skip
// runs it down quickly before the once-a-second countdown takes over again.
class GiftBoxTimer3D : public Component {
public:
    Ref<Animator> animator, animatorAccelerating;
    Ref<Label> txtTimer;
    Ref<Node> DefaultTimer;
    Ref<Animator> animatorVIP, animatorAcceleratingVIP;
    Ref<Label> txtTimerVIP;
    Ref<Node> VIPTimer;
    float timeAccelerating = 1; // s, of the run-down after a skip

    void ReInit() { Show(); }
    void Show();
    void Hide();
    std::string SetTime(TimeSpan left);
    // Runs the shown time from `from` down to `to`, then calls `onStartTimerAfterAcceleration`.
    void StartAccelerationTimer(TimeSpan from, TimeSpan to, Action<> onStartTimerAfterAcceleration);
    void EndAccelerationTimer();
    bool IsAccelerating() const { return _acceleration.IsRunning(); }

private:
    void OnStart() override;
    Routine FirstShow();
    Routine HideLater();
    Routine Accelerate(int64_t fromTicks, int64_t toTicks, Action<> onStart);
    void ActivateDress();
    Ref<Animator> Accelerating() const;

    bool _isInit = true; // the first Show comes from the delayed show after the scene starts
    RoutineHandle _acceleration, _firstShow, _hide;
};

} // namespace gm
