/*
 * Remembers the piece's local place and scale at creation, throws and spins it, shrinks its art
 * after a delay, and puts everything back when switched off.
 */
#include "gameplay/cars/car_scrap.h"

#include "engine/physics/rigid_body.h"

namespace gm {

void Car_Scrap::OnCreate() {
    _startPosition = node().LocalPosition();
    _startRotation = node().LocalRotation();
    if (Art)
        _startScale = Art->LocalScale();
}

void Car_Scrap::OnDisable() {
    node().SetLocalPosition(_startPosition);
    node().SetLocalRotation(_startRotation);
    if (Art)
        Art->SetLocalScale(_startScale);
}

void Car_Scrap::Init(float force, Vec3 position, float radius, bool isPlayer) {
    RB->AddExplosionForce(force, position, radius);
    // The axis is level and at right angles to the way out from the blast, so the piece tumbles at
    // its full permitted rate.
    RB->SetAngularVelocity(Cross(Vec3::Up, node().Position() - position).Normalized() * RB->MaxAngularVelocity);
    if (!isPlayer)
        Init();
}

void Car_Scrap::Init() {
    StartRoutine(Shrink());
}

Routine Car_Scrap::Shrink() {
    co_await Seconds(TimeToOff_Sec);
    if (!Art)
        co_return;
    for (float size = 1; size > 0; size -= Time::Delta() * Art_SpeedMultiplier) {
        Art->SetLocalScale(_startScale * size);
        co_await NextFrame();
    }
    // The loop ends without drawing a size of zero, so the last sliver is removed here.
    Art->SetLocalScale(0);
}

} // namespace gm
