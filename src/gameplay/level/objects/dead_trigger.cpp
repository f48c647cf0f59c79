/*
 * Turns contact with a trigger collider into a death, or into a revive attempt for a player whose
 * ReviveCan is set; OnRevive then puts the player back at the revive point.
 */
#include "gameplay/level/objects/dead_trigger.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/level/revive_level.h"

namespace gm {

void DeadTrigger::OnStart() {
    const Ref<Collider> collider = node().Get<Collider>();
    if (!collider)
        Log::Error("{} has no collider", Describe());
    else if (!collider->IsTrigger())
        Log::Error("{} has a collider that is not a trigger", Describe());
}

void DeadTrigger::OnTriggerEnter(Collider& other) {
    const auto controller = Level_Controller::Instance();
    // While a revive is under way, contacts are ignored; a level without a Revive object kills as
    // usual.
    if (controller && !(controller->Revive && controller->Revive->ReviveProcess))
        Dead(other);
}

void DeadTrigger::Dead(Collider& other) {
    const Ref<Car> car = level::CarOf(other.node());
    // A player that cannot be revived falls through to the second branch and dies like another
    // car.
    if (const Ref<Car_Player> player = car.As<Car_Player>(); player && player->ReviveCan)
        player->TryRevive(Bind(this, &DeadTrigger::OnRevive));
    else if (car)
        car->DeathFunctional();
}

void DeadTrigger::OnRevive() {
    const Ref<Car_Player> player = level::Player();
    player->CanGo = true;
    player->Body_RB->SetKinematic(false);
    player->node().SetPose(PointPosPlayerAfterRevive->Position(), PointPosPlayerAfterRevive->Rotation());
}

} // namespace gm
