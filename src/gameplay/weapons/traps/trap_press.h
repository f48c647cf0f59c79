#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "gameplay/weapons/traps/trap.h"

namespace gm {

class RigidBody;

// Two plates that close along their Z, the left one from the larger. A car that touches both is pinned and squeezed.
class Trap_Press : public Trap, public StrokeSounds {
public:
    // The Param of the plates' triggers.
    static constexpr Param kLeft = "Left", kRight = "Right";

    Ref<Node> LeftObjTranform, RightObjTranform, CenterPos; // siblings
    float Damage = 10;
    int MaxFrameToDamage = 10; // stays between hits; each plate reports one a step
    float SpeedToCenter = 5;   // units a physics step
    float SpeedToRet = 3;
    float TimeToPress = 0.2f;
    float TimeToRet = 3;
    bool UseShake = true;
    float ShakeRange = 0.2f;
    float ShakeSpeed = 0.2f;
    float TimeToNextShake = 0.1f;
    Ref<Node> aeSound; // on while it squeezes
    Event<> Tripped;

    void GoPress();
    bool IsExistInList(const RigidBody& body) const;

private:
    void OnStart() override { StartRoutine(SetUp()); }
    void OnPhysicsStep() override;
    void OnTriggerEnter_TrapAction() override { GoPress(); }
    void OnTriggerStay_TrapAction(Collider& other, Car& car, Param side) override;
    void OnTriggerExit_TrapAction(Collider& other) override;

    void Squeeze(Car& car);
    void Shake();
    void MoveToCenter();
    void MoveToDefPos(float speed);
    void MovePlates(Vec3 left, Vec3 right, float speed);
    Routine SetUp();
    Routine Delayer();
    Routine Checker_canMove();
    Routine CheckerIsDeadCarPlayer();
    Routine Shake_Coroutine();

    Ref<Car_Player> _car_Player;
    Vec3 _defPos_Left, _defPos_Right, _max_Left, _max_Right;
    Vec3 _prevLeftPos_beforeShake, _prevRightPos_beforeShake;
    RefList<RigidBody> _cacheRBs; // pinned
    RoutineHandle _cycle, _shaking;
    int _currentFrame = 0;
    bool _isSetUp = false;
    bool _canMove = true;
    bool _leftTriggered = false;
    bool _rightTriggered = false;
    bool _isMoveToCenter = false;
    bool _isDefPos = true;
    bool _isShake = false;
    bool _isPlayerDead = false;
};

} // namespace gm
