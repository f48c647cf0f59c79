#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "gameplay/game/pool.h"

namespace gm {

// A level object that is destroyed by being pushed from its place.
class ObjectMoveToDestroy : public Component {
public:
    bool MissionON = false; // counts toward the ObjMoveDestroy mission
    float DistanceToDestroy = 2;
    float TimeToOff_Sec = 0; // until its art shrinks away; 0 keeps it
    Ref<Node> Art;
    float Art_SpeedMultiplier = 2;
    Pool::Bomb BombTypeBoom = Pool::Bomb::none; // the bomb it explodes as

    void Destruct();
    bool IsDeath() const { return _isDeath; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Explode();
    Routine ShrinkAway();

    Vec3 _startPosition;
    bool _isDeath = false;
};

// The objects to be pushed over that the mission arrow points at.
class MoveToDestroyObjects_Level : public Component {
public:
    // Those that were active at the first call.
    RefList<ObjectMoveToDestroy>& GetMoveToDestroyObjects();

private:
    RefList<ObjectMoveToDestroy> _objects;
    bool _isFinded = false;
};

} // namespace gm
