/*
 * Runs a bomb that becomes a pulling hole when it goes off. Enabling it starts the base class's
 * fuse, if it has one, and a separate lifetime that ends the hole. Boom freezes the bomb, runs the
 * ordinary blast and sets _isMagneting; from then on each physics step collects nearby objects
 * into one list and drags them to the core. The lifetime routine throws them out and returns the
 * bomb to the pool. A layer or kinematic state changed on capture must be put back before its
 * entry leaves the list.
 */
#include "gameplay/weapons/bombs/black_whole_bomb.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/car.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/weapons/blast.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

using namespace Layers;

constexpr LayerMask kCollected = MaskOf(kEnemy, kWall, kPickup, kScrap, kDebris, kDestructible, kJunk);
// Limits the colliders of one query, not the things held: what moves to the held layer leaves the
// mask, so later steps can add more.
constexpr int kMostCollected = 25;
constexpr AnimId kOpenState = "vexol_blackHole_ON";
constexpr Vec3 kCoreOffset{0, 0.2f, 0};
constexpr float kCoreRadius = 0.8f;
constexpr float kSecondsToFade = 0.15f;  // from the animator's close to the throw
constexpr float kSecondsToClose = 0.65f; // from the throw to the return to the pool

using Held = BlackWhole_Bomb::PrevLayerAndGameObject;

} // namespace

void BlackWhole_Bomb::OnEnable() {
    if (BlackWholeAnimator) {
        BlackWholeAnimator->SetBool(weapons_anim::kIsOn, true);
        BlackWholeAnimator->CrossFade(kOpenState, 0);
    }
    _gameObjectsInBlackWhole.clear();
    // Undoes the last use, in which Boom froze the body and switched the colliders off.
    if (Rigidbody_RB)
        Rigidbody_RB->SetKinematic(false);
    SetSolid(true);
    Bomb::OnEnable();
    if (BlackWholeSphereGO)
        BlackWholeSphereGO->SetActive(false);
    _isMagneting = false;
    _life = StartRoutine(LifeTimeDelayer_Cor());
}

// Switched off with things held, it lets them go where they are.
void BlackWhole_Bomb::OnDisable() {
    Bomb::OnDisable();
    if (BlackWholeSphereGO)
        BlackWholeSphereGO->SetActive(false);
    StopRoutine(_life);
    _isMagneting = false;
    for (const Ref<RigidBody>& body : ReleaseObjects())
        body->SetKinematic(false);
    _gameObjectsInBlackWhole.clear();
}

void BlackWhole_Bomb::SetSolid(bool solid) {
    for (const Ref<Collider>& collider : Colliders) {
        if (collider)
            collider->SetEnabled(solid);
    }
}

void BlackWhole_Bomb::Boom(bool deactivate) {
    // Frozen first, so that the hole stays where the bomb went off and forces no longer move it.
    if (Rigidbody_RB)
        Rigidbody_RB->SetKinematic(true);
    SetSolid(false);
    // The base calls Deactivate through this class's override, which only stops the fuse. The node
    // is therefore still on when the hole opens, even with `deactivate` true.
    Bomb::Boom(deactivate);
    CreateBlackWhole();
}

void BlackWhole_Bomb::CreateBlackWhole() {
    _isMagneting = true;
    if (BlackWholeSphereGO)
        BlackWholeSphereGO->SetActive(true);
}

void BlackWhole_Bomb::OnPhysicsStep() {
    if (!_isMagneting)
        return;
    CheckObjInRadius();
    MagnetToBlackWhole();
}

void BlackWhole_Bomb::CheckObjInRadius() {
    const Vec3 center = node().Position();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(center, RadiusMagnetToBlackWhole, kCollected, kMostCollected)) {
        if (!collider)
            continue;
        // A level's hole takes cars and pickups, the room's its targets and their pieces.
        if (arena::InLevel())
            CollectInLevel(*collider);
        else if (arena::InTestRoom())
            CollectInTestRoom(collider->node());
    }
}

// Cars of every side, and pickups. The player's car is not on a collected layer.
void BlackWhole_Bomb::CollectInLevel(Collider& collider) {
    Node& object = collider.node();
    // Every side is taken whatever the bomb's own damage settings say; those limit just the blast.
    if (const Ref<Car> car = FindCar(object, kAllSides))
        TryAddToListIfNotExist(object, car, nullptr);
    else if (collider.IsTrigger() && object.Layer() == kPickup)
        TryAddToListIfNotExist(object, nullptr, nullptr);
}

void BlackWhole_Bomb::CollectInTestRoom(Node& object) {
    const int layer = object.Layer();
    if (layer == kDebris || layer == kScrap) {
        TryAddToListIfNotExist(object, nullptr, nullptr);
    } else if (layer == kDestructible) {
        if (const Ref<MoveRightleftObj> obstacle = object.Get<MoveRightleftObj>())
            TryAddToListIfNotExist(object, nullptr, obstacle);
    } else if (object.HasTag(Tags::kEnemy)) {
        if (const Ref<Car> car = object.Get<Car>())
            TryAddToListIfNotExist(object, car, nullptr);
    }
}

// A car keeps its layer and its physics; anything else rests on the held layer while it is dragged.
void BlackWhole_Bomb::TryAddToListIfNotExist(Node& object, Ref<Car> carTmp, Ref<MoveRightleftObj> moveRightleftObjTmp) {
    const int id = object.InstanceId();
    // Cars stay on their layer and come up again in each query. Without this check they would be
    // listed, dragged and hurt several times a step.
    if (ExistInList(id))
        return;
    if (carTmp) {
        _gameObjectsInBlackWhole.push_back({.layer = object.Layer(),
                                            .rb = carTmp->Body_RB,
                                            .instanceID = id,
                                            .go = object,
                                            .car = carTmp,
                                            .type = Held::Type::Car});
        return;
    }
    const Ref<RigidBody> body = object.Get<RigidBody>();
    if (!body)
        return;
    _gameObjectsInBlackWhole.push_back(
        {.layer = object.Layer(),
         .rb = body,
         .instanceID = id,
         .go = object,
         .moveRightleftObj = moveRightleftObjTmp,
         .type = moveRightleftObjTmp ? Held::Type::TestRoom_MoveLeftRightObj : Held::Type::None});
    // The entry above has already stored the old layer, which ReleaseObjects needs. Being
    // kinematic keeps gravity and collisions from working against the drag.
    object.SetLayer(kHeld);
    body->SetKinematic(true);
}

bool BlackWhole_Bomb::ExistInList(int instanceId) const {
    return std::ranges::any_of(_gameObjectsInBlackWhole,
                               [&](const Held& held) { return held.instanceID == instanceId; });
}

// What has been destroyed, switched off or killed since it was caught is let go, and never read again.
void BlackWhole_Bomb::ForgetLostObjects() {
    std::erase_if(_gameObjectsInBlackWhole, [](const Held& held) {
        const bool isGone =
            !held.go || !held.go->IsActive() || (held.type == Held::Type::Car && (!held.car || held.car->IsDeath));
        // A car has nothing to undo. An object that was merely switched off gets its layer and
        // physics back, or it would return frozen on the held layer.
        if (isGone && held.go && held.type != Held::Type::Car) {
            held.go->SetLayer(held.layer);
            if (held.rb)
                held.rb->SetKinematic(false);
        }
        return isGone;
    });
}

void BlackWhole_Bomb::MagnetToBlackWhole() {
    ForgetLostObjects();
    const Vec3 core = node().Position() + kCoreOffset;
    for (const Held& held : _gameObjectsInBlackWhole) {
        // The distance is from before this step's move, so a thing that reaches the core now is
        // hurt from the next step on. At 0.2 a step and 50 steps a second, that is 10 damage a
        // second.
        if (MagnetMove_RetDist(held, core) >= kCoreRadius)
            continue;
        if (held.moveRightleftObj)
            held.moveRightleftObj->GetDmg(dmgPerFrameInBlackWhole);
        else if (held.car)
            held.car->GetDmgByType(node(), Car::DamageType::Bomb, dmgPerFrameInBlackWhole, nullptr);
    }
}

// Cars are dragged at a steady pace, anything else by a share of the way that is left.
float BlackWhole_Bomb::MagnetMove_RetDist(const PrevLayerAndGameObject& held, Vec3 toPos) const {
    Node& moving = *held.go;
    const Vec3 from = moving.Position();
    const float step = Time::Delta();
    // With the default speeds and a step of 0.02 s, a car moves 0.02 * 2 * 11 = 0.44 units, while
    // anything else covers 0.02 * 2 = 4% of the way left. The cap at 1 keeps a long step from
    // overshooting the core.
    if (held.type == Held::Type::Car)
        moving.SetPosition(MoveTowards(from, toPos, step * MagnetSpeed * forceCarMagnet));
    else
        moving.SetPosition(Lerp(from, toPos, std::min(1.f, step * MagnetSpeed)));
    return Distance(from, toPos);
}

// Counted from the drop, not from the blast.
Routine BlackWhole_Bomb::LifeTimeDelayer_Cor() {
    // With the default 10 s, the animator closes at 10 s, the throw comes at 10.15 s and the
    // return to the pool at 10.8 s. An open hole keeps pulling through the fade.
    co_await Seconds(LifeTimeBlackWhole);
    if (BlackWholeAnimator)
        BlackWholeAnimator->SetBool(weapons_anim::kIsOn, false);
    co_await Seconds(kSecondsToFade);
    // Pulling stops before the release, or the next physics step would catch the thrown objects
    // again.
    _isMagneting = false;
    for (const Ref<RigidBody>& body : ReleaseObjects())
        DropObjects(*body);
    co_await Seconds(kSecondsToClose);
    _gameObjectsInBlackWhole.clear();
    Bomb::Deactivate(); // also gives the marker back
}

RefList<RigidBody> BlackWhole_Bomb::ReleaseObjects() {
    ForgetLostObjects();
    RefList<RigidBody> bodies;
    for (const Held& held : _gameObjectsInBlackWhole) {
        held.go->SetLayer(held.layer);
        if (held.rb)
            bodies.push_back(held.rb);
    }
    _gameObjectsInBlackWhole.clear();
    return bodies;
}

// Always upward, in a random heading, and always as hard.
void BlackWhole_Bomb::DropObjects(RigidBody& rb) const {
    const float x = Random().Range(-RadiusDropObjects, RadiusDropObjects);
    const float z = Random().Range(-RadiusDropObjects, RadiusDropObjects);
    rb.SetKinematic(false);
    // Each sideways part is at most as large as the upward one, so the throw leans no more than
    // about 55 degrees from the vertical. Normalizing keeps the impulse at ExplosionForce for any
    // heading.
    rb.AddForce(Vec3{x, RadiusDropObjects, z}.Normalized() * ExplosionForce, ForceMode::Impulse);
}

} // namespace gm
