/*
 * Pushes, pulls or releases rigid bodies when a trigger reports something. The trampoline and the
 * speed pad multiply their power by the body's mass, so under a plain force light and heavy bodies
 * gain the same speed. The magnet leaves mass out, so heavy bodies follow it more slowly. The
 * debris trap works once, going from held to released.
 */
#include "gameplay/weapons/traps/force_traps.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/cars/car.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/level/objects/object_move_to_destroy.h"
#include "gameplay/level/objects/object_on_collision.h"
#include "gameplay/weapons/traps/trap_trigger.h"

namespace gm {

Routine TrapMagnet::Delayer() {
    while (true) {
        // The flag starts false, so flipping it before the first wait opens the cycle with a pull.
        // The wait then goes by the new state.
        _isMagnet = !_isMagnet;
        Switched.Fire(_isMagnet);
        co_await Seconds(_isMagnet ? TimeMagneting : TimeReloading);
    }
}

void TrapMagnet::OnTriggerStay_TrapAction(Collider& other) {
    if (!_isMagnet || other.IsTrigger() || !other.IsLive())
        return;
    if (const Ref<RigidBody> body = other.node().Get<RigidBody>(); body && !body->IsKinematic())
        MagnetByRB(*body);
}

void TrapMagnet::MagnetByRB(RigidBody& body) const {
    // The offset is not normalised, so the pull grows with distance: at a power of 500, a body 2
    // units away gets 1000, and one at the point gets 0.
    body.AddForce((MagnetPoint->Position() - body.node().Position()) * MagnetPower);
}

void Trap_Trampoline::OnTriggerEnter_TrapAction(Collider& other) {
    if (const Ref<RigidBody> body = other.node().Get<RigidBody>()) {
        body->AddForce(Vec3::Up * (ForcePower * body->Mass()));
        Bounced.Fire();
    }
}

void Trap_Turbo_SpringBoard::OnFrame() {
    if (Mesh)
        Mesh->UvOffset.x = Repeat(Mesh->UvOffset.x + Speed, 1);
}

void Trap_Turbo_SpringBoard::OnTriggerEnter_TrapAction(Collider&, Car& car) {
    AddForceToRB(*car.Body_RB);
}

void Trap_Turbo_SpringBoard::AddForceToRB(RigidBody& body) {
    body.AddForce(body.node().Forward() * (ForcePower * body.Mass()), Mode);
    Launched.Fire();
}

void Trap_DropDown::OnCreate() {
    SetHeld(true);
    _trigger = node().GetInChildren<TrapTrigger>();
}

void Trap_DropDown::OnTriggerEnter_TrapAction(Collider&, Car&) {
    // Later cars find the flag set and leave, so the drop happens once.
    if (std::exchange(_isExecuted, true))
        return;
    if (aeSound_Drop) {
        aeSound_Drop->SetActive(true);
        // On the shared helper: the sound stops even if the trap is switched off within the wait.
        GameFuncs::Instance().DoActionAfterTime(timeToDisableSoundDrop, Bind(this, [this] {
                                                    if (aeSound_Drop)
                                                        aeSound_Drop->SetActive(false);
                                                }));
    }
    SetHeld(false);
    if (_trigger)
        _trigger->node().Destroy();
    Dropped.Fire();
}

void Trap_DropDown::SetHeld(bool held) {
    for (const Ref<RigidBody>& body : RigidbodyDynamics) {
        if (body)
            body->SetKinematic(held);
    }
    // Enabled is the reverse of held: these components sleep while the bodies are kinematic, and
    // wake in the same call that frees them.
    const auto switchAll = [&](const auto& components) {
        for (const auto& component : components) {
            if (component)
                component->SetEnabled(!held);
        }
    };
    switchAll(objectsOnCollisions);
    switchAll(objectsMoveToDestroy);
}

} // namespace gm
