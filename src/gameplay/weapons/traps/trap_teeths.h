#pragma once

#include "engine/core/event.h"
#include "engine/math/quat.h"
#include "gameplay/weapons/traps/trap.h"

namespace gm {

class RigidBody;

// Jaws in the road. They snap shut a moment after they are touched, and hold what they catch.
class Trap_Teeths : public Trap, public StrokeSounds {
public:
    // The Param of the bite zone's trigger.
    static constexpr Param kBiteZone = "Damage";

    Ref<Node> TransformLeftTeeths, TransformRightTeeths; // each with a collider
    Ref<Node> TriggerDamageGO;                           // the bite zone; it starts inactive
    // The left jaw's poses, in 0..360 and with no crossing of 0 between them. The right jaw mirrors it.
    Vec3 EulerAnglesHidden, EulerAnglesShowed;
    float SpeedShowing = 8; // degrees a physics step
    float SpeedHidding = 3;
    float TimeToShow = 0.5f;
    float TimeToHide = 5;
    float Damage = 30;
    Event<> Tripped;

    void Show();
    void Hide();
    void TriggerDamage(Car& car);

private:
    enum class Phase { Sinking, Down, Rising, Up };

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter_TrapAction() override;
    void OnTriggerEnter_TrapAction(Collider&, Car_Player& car, Param zone) override;
    void OnTriggerEnter_TrapAction(Collider&, Car_Enemy& car, Param zone) override;
    void OnTriggerEnter_TrapAction(Collider&, Car_Civil& car, Param zone) override;

    void Bite(Car& car, Param zone);
    void SetJawsSolid(bool solid);
    bool RotateTo_RetTrue_IfEnd(Vec3 rotateTo, float speed);
    Routine ShowCoroutine();
    Routine BlinkDamage();
    Routine FixedRB(Ref<RigidBody> body);

    Phase _phase = Phase::Sinking;
    RoutineHandle _pendingRise;
    float _currentTimeShowed = 0;
    Ref<RigidBody> _rbCar; // the last one caught, while it is held
    Quat _fixedCarRot;
};

} // namespace gm
