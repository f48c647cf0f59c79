#pragma once

#include "gameplay/weapons/bombs/bomb.h"

namespace gm {

class Animator;
class MoveRightleftObj;

// After its blast it opens a hole that drags cars and pickups to its core, and throws them out when it closes.
class BlackWhole_Bomb : public Bomb {
public:
    float LifeTimeBlackWhole = 10; // from the drop, not from the blast: keep the fuse well below it
    Ref<Node> BlackWholeSphereGO;
    Ref<Animator> BlackWholeAnimator; // "is_ON", and the state "vexol_blackHole_ON"
    float RadiusMagnetToBlackWhole = 25;
    float MagnetSpeed = 2;
    float forceCarMagnet = 11;   // times MagnetSpeed: the units a second at which cars are dragged
    RefList<Collider> Colliders; // its own, which are on only while it is armed
    float RadiusDropObjects = 5;
    float ExplosionForce = 150; // the impulse of the closing throw
    float dmgPerFrameInBlackWhole = 0.2f;

    // One thing that the hole holds.
    struct PrevLayerAndGameObject {
        enum class Type { None, Car, TestRoom_MoveLeftRightObj };

        int layer = 0;
        Ref<RigidBody> rb;
        int instanceID = 0;
        Ref<Node> go;
        Ref<Car> car;
        Ref<MoveRightleftObj> moveRightleftObj;
        Type type = Type::None;
    };

    void Boom(bool deactivate) override;
    // Only stops the fuse: the bomb stays until the hole has closed.
    void Deactivate() override { StopCoroutines(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    Routine LifeTimeDelayer_Cor();
    void SetSolid(bool solid);
    void CreateBlackWhole();
    void CheckObjInRadius();
    void CollectInLevel(Collider& collider);
    void CollectInTestRoom(Node& object);
    void TryAddToListIfNotExist(Node& object, Ref<Car> carTmp, Ref<MoveRightleftObj> moveRightleftObjTmp);
    bool ExistInList(int instanceId) const;
    void ForgetLostObjects();
    void MagnetToBlackWhole();
    float MagnetMove_RetDist(const PrevLayerAndGameObject& held, Vec3 toPos) const;
    RefList<RigidBody> ReleaseObjects();
    void DropObjects(RigidBody& rb) const;

    bool _isMagneting = false;
    std::vector<PrevLayerAndGameObject> _gameObjectsInBlackWhole;
    RoutineHandle _life;
};

} // namespace gm
