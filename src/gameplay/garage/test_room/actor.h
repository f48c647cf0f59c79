#pragma once

#include "engine/math/quat.h"
#include "engine/scene/component.h"

namespace gm {

class Collider;
class RigidBody;

// A dummy of the test room that blasts can hurt.
class Actor : public Component {
public:
    float maxHP = 100;

    float CurrentHP() const { return _currentHP; }
    // At 0 or below it dies, once.
    void SetCurrentHP(float hitPoints);
    virtual void GetDmg(float dmg);
    bool IsDead() const { return _isDead; }

protected:
    virtual void Dead() { _isDead = true; }
    void OnCreate() override { Create(); }
    virtual void Create() { _currentHP = maxHP; }

    bool _isDead = false;

private:
    float _currentHP = 0;
};

// One breakable part of the dummy: its look gives way to its debris when it dies.
class TestRoom_RagDoll_Part : public Actor {
public:
    Ref<Node> artGO, scrapGO;
    Ref<Collider> mainCollider;
    Ref<RigidBody> mainRB;

    void DoReset();

protected:
    void Create() override;
    void Dead() override;

private:
    Ref<Node> _scrapParent;
    Vec3 _scrapPosition;
    Quat _scrapRotation;
};

// The bomb test's dummy, put back together by a reset.
class TestRoom_RagDollObj : public Component {
public:
    RefList<TestRoom_RagDoll_Part> testRoom_RagDoll_Parts;
    Ref<class Animator> animator;
    Ref<RigidBody> mainRB;

    void DoReset();

private:
    void OnCreate() override;

    Vec3 _position;
    Quat _rotation;
};

} // namespace gm
