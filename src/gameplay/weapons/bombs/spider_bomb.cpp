#include "gameplay/weapons/bombs/spider_bomb.h"

#include "engine/animation/animator.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/cocoon.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

constexpr float kPressDown = 9.8f; // units a second, which keeps its feet on the ground

// The nearest of a kind, nearer than `limit`; the first of two as near.
Ref<Node> Nearest(const RefList<Node>& candidates, Vec3 from, float& limit) {
    Ref<Node> nearest;
    for (const Ref<Node>& candidate : candidates) {
        if (!candidate)
            continue;
        const float distance = Distance(from, candidate->Position());
        if (distance < limit) {
            limit = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

template <class List>
RefList<Node> NodesOf(const List& components) {
    RefList<Node> nodes;
    for (const auto& component : components)
        nodes.push_back(component ? Ref<Node>(component->node()) : nullptr);
    return nodes;
}

} // namespace

void Spider_Bomb::OnEnable() {
    Bomb::OnEnable();
    if (arena::InGarage()) {
        FindTarget = false; // the test room gives it its target
        return;
    }
    // The pool hands it out where it last went off, and whoever drops it puts it in place only afterwards: its first
    // search waits for the first physics step, and so looks round where it lies.
    _currentFrame = FrameToFindTarget;
    if (!FindTarget)
        SetAnimation(false, true);
}

// Back in the pool it forgets what it walked to: handed out again with nothing near, it stands and waits.
void Spider_Bomb::OnDisable() {
    Bomb::OnDisable();
    _targetTransform = nullptr;
}

void Spider_Bomb::FindTargetInRadius() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    const Vec3 spiderPos = node().Position();
    RefreshCivilsTransforms();
    RefreshEnemiesTransforms();
    RefreshCocoonsTransforms();
    float enemyDist = RadiusCheckTarget, cocoonDist = RadiusCheckTarget, civilDist = RadiusCheckTarget;
    const Ref<Node> enemy = Nearest(_enemiesTransforms, spiderPos, enemyDist);
    const Ref<Node> cocoon = Nearest(_cocoonsTranforms, spiderPos, cocoonDist);
    const Ref<Node> civil = Nearest(_civilsTransforms, spiderPos, civilDist);
    // The strictly nearest of the three kinds; a tie between kinds changes nothing.
    if (enemy && enemyDist < cocoonDist && enemyDist < civilDist)
        _targetTransform = enemy;
    else if (cocoon && cocoonDist < enemyDist && cocoonDist < civilDist)
        _targetTransform = cocoon;
    else if (civil && civilDist < cocoonDist && civilDist < enemyDist)
        _targetTransform = civil;
}

void Spider_Bomb::RefreshCivilsTransforms() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    _civilsTransforms =
        level && level->Civil_Generator ? NodesOf(level->Civil_Generator->GetAllCivils()) : RefList<Node>{};
}

void Spider_Bomb::RefreshEnemiesTransforms() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    _enemiesTransforms =
        level && level->Enemy_Generator ? NodesOf(level->Enemy_Generator->GetAllEnemies()) : RefList<Node>{};
}

void Spider_Bomb::RefreshCocoonsTransforms() {
    _cocoonsTranforms = NodesOf(FindComponents<Cocoon>());
}

void Spider_Bomb::OnPhysicsStep() {
    if (FindTarget && ++_currentFrame > FrameToFindTarget) {
        _currentFrame = 0;
        FindTargetInRadius();
    }
    if (!_targetTransform) {
        SetAnimation(false, false);
        return;
    }
    SetAnimation(true, false);
    Walk();
}

// Straight ahead, pressed to the ground, while it turns toward its target at a limited rate. The walk is given to the
// body as its velocity, so that the ground still holds it up.
void Spider_Bomb::Walk() {
    const float step = Time::Delta();
    Node& spider = RB ? RB->node() : node();
    const Vec3 walk = Vec3::Down * kPressDown + spider.Forward() * MovementSpeed;
    if (RB)
        RB->SetVelocity(walk);
    else
        spider.SetPosition(spider.Position() + walk * step);
    const Vec3 toTarget = (_targetTransform->Position() - spider.Position()).WithY(0);
    if (toTarget.SqrLength() > 0)
        spider.SetRotation(RotateTowards(spider.Rotation(), Quat::LookRotation(toTarget), RotationSpeed * step));
}

void Spider_Bomb::OnCollisionEnter(const Collision& hit) {
    Node& other = hit.Other.node();
    const bool mayBreak = other.Layer() == Layers::kHollow || other.Layer() == Layers::kDestructible;
    if (const Ref<DestructObject> prop = mayBreak ? other.Get<DestructObject>() : nullptr)
        prop->Destruct(other.Position());
}

void Spider_Bomb::SetAnimation(bool isMoving, bool isBored) {
    if (!SpiderAnimator)
        return;
    SpiderAnimator->SetBool(weapons_anim::kIsMove, isMoving);
    if (isBored)
        SpiderAnimator->SetBool(weapons_anim::kIsBored, true);
}

} // namespace gm
