/*
 * Destroys an object once it is farther than DistanceToDestroy from where it started, checked at
 * each physics step. Destruct can also be called by a DestructObject on the same node; it counts
 * the missions, breaks that DestructObject in turn, starts the shrinking if that is set up, and
 * sets off a pooled bomb.
 */
#include "gameplay/level/objects/object_move_to_destroy.h"

#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/shop/weekly_missions_manager.h"
#include "gameplay/weapons/bombs/bomb.h"

namespace gm {

void ObjectMoveToDestroy::OnStart() {
    _startPosition = node().Position();
}

void ObjectMoveToDestroy::OnPhysicsStep() {
    if (!_isDeath && Distance(node().Position(), _startPosition) > DistanceToDestroy)
        Destruct();
}

void ObjectMoveToDestroy::Destruct() {
    // The flag is set before the DestructObject is called below, since that calls back here.
    if (std::exchange(_isDeath, true))
        return;
    if (MissionON)
        level::CountMission(Missions_Level::Type::ObjMoveDestroy);
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::DestroyObstacles, 1);

    if (const auto breakable = node().Get<DestructObject>())
        breakable->Destruct();
    // Without a time or Art, this class leaves the node in place and only sets off the bomb.
    if (TimeToOff_Sec > 0 && Art)
        StartRoutine(ShrinkAway());
    Explode();
}

void ObjectMoveToDestroy::Explode() {
    const Ref<Node> pooled = BombTypeBoom == Pool::Bomb::none ? nullptr : Pool::GetBomb(BombTypeBoom);
    if (!pooled)
        return;
    pooled->SetPosition(node().Position());
    const Ref<Bomb> bomb = pooled->Get<Bomb>();
    bomb->SetDmgPlayer(false);
    bomb->Boom(true);
}

Routine ObjectMoveToDestroy::ShrinkAway() {
    co_await Seconds(TimeToOff_Sec);
    // Art was checked before the wait, and may be gone after it.
    if (!Art)
        co_return;
    const Vec3 fullSize = Art->LocalScale();
    // With a multiplier of 2, t runs from 1 to 0 in half a second, and the size shrinks evenly
    // with it.
    for (float t = 1; t > 0; t -= Time::Delta() * Art_SpeedMultiplier) {
        Art->SetLocalScale(fullSize * t);
        co_await NextFrame();
    }
    node().Destroy();
}

RefList<ObjectMoveToDestroy>& MoveToDestroyObjects_Level::GetMoveToDestroyObjects() {
    if (!std::exchange(_isFinded, true)) {
        _objects = FindComponents<ObjectMoveToDestroy>();
        std::erase_if(_objects, [](auto& object) { return !object->MissionON; });
    }
    return _objects;
}

} // namespace gm
