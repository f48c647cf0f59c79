#pragma once

#include "engine/core/record.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

class CalcDistJob;
class Car_Civil;
class Car_Enemy;
class MeshRenderer;
class ParticleSystem;
class RigidBody;

// Destroys its node a while after it is enabled.
class DestroyOnTime : public Component {
public:
    float Time = 1;

private:
    void OnEnable() override { StartRoutine(DestroyLater()); }
    Routine DestroyLater();
};

// Removes its node when an effect has played out.
class Particle_DestroyOnEnd : public Component {
public:
    Ref<gm::ParticleSystem> ParticleSystem;
    bool OnDestroyFlag = true; // false only deactivates it

private:
    void OnFrame() override;
};

// Switches the colliders and bodies that were at and below its node when it was created.
class EnableDisablePhysics : public Component {
public:
    GM_NESTED_ENUM(Type, None, DisablePhysics, EnablePhysics);

    Type typeOnEnableAction = Type::None;

    void SetPhysicsState(bool state);
    void DisablePhysics() { SetPhysicsState(false); }
    void EnablePhysics() { SetPhysicsState(true); }

private:
    void OnCreate() override;
    void OnEnable() override;

    RefList<Collider> _colliders;
    RefList<RigidBody> _rigidbodies;
};

// Kicks a body toward a point whenever it is enabled.
class ForceToPoint : public Component {
public:
    Ref<RigidBody> rb;
    Ref<Node> pointToForce;
    float forcePower = 25;
    Vec3 torqueForce;
    bool isInvert = false; // away from the point

    void DoForce();
    Vec3 LastDirection() const { return _dirNormalized; }

private:
    void OnEnable() override { DoForce(); }

    Vec3 _dirNormalized;
};

GM_ENUM(TypeFindObj, CarCivil, CarEnemy, Ruby);

// Collects the cars or rubies below a node, and has a job measure the cars' distances from the player.
class FindObjsInHierachy : public Component {
public:
    Ref<Node> Objs_Folder;
    TypeFindObj CurrentTypeFindObj = TypeFindObj::CarCivil;
    Ref<CalcDistJob> CalcDistSytem; // may be empty

    RefList<gm::Car_Civil> Car_Civils;
    RefList<gm::Car_Enemy> Car_Enemy;
    RefList<Node> Rubies;

private:
    void OnCreate() override;
    Routine MeasureFromPlayer();
};

// Lists scenery for the debug tools, which switch its outlines.
class StaticObject : public PassiveComponent {
public:
    RefList<MeshRenderer> sst;
    RefList<Node> grn;
};

// Marks a node, and does nothing.
class RubyFallHunt : public PassiveComponent {};

// For developers: tosses a die in every frame and logs the tally.
class CoinScript : public Component {
public:
    int i = 1;         // the toss
    int resources = 3; // faces, of which one counts as heads
    int heads = 0;
    int tails = 0;

private:
    void OnFrame() override;
};

} // namespace gm
