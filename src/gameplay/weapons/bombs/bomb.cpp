/*
 * Arms a bomb when it is enabled and turns the end of its fuse, or a contact, into a call to Boom.
 * Boom disarms the bomb, then Blast shows the effect, gathers the colliders in reach and hands
 * each to the rules of the level or of the test room. Damage falls off with distance, while the
 * push has its own radius and uses the centre that Blast stores in _explosionPos. Disabling clears
 * the attacker, so whoever drops the bomb must name it again after each hand-out.
 */
#include "gameplay/weapons/bombs/bomb.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/garage/test_room/actor.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/cocoon.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/card_key_object.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/level/objects/object_on_collision.h"
#include "gameplay/weapons/blast.h"
#include "gameplay/weapons/traps/trap_explosion_damage.h"

namespace gm {
namespace {

using namespace Layers;

constexpr LayerMask kBlastLayers = MaskOf(kEnemy, kScrap, kHollow, kDestructible);
constexpr int kMostBlastHits = 50;
constexpr float kShakeSeconds = 0.17f;
constexpr float kShakeForEachForce = 1.f / 1500;
constexpr float kNearest = 0.01f; // even a car on top of the bomb is this far from it

} // namespace

void Bomb::OnEnable() {
    // The default force of 5000 gives 5000 / 1500, about 3.3. A force changed after this point
    // alters the push but not the shake.
    _powerShake = Explosion_Force * kShakeForEachForce;
    node().SetLocalScale(1);
    _active = true;
    if (LifeTime > 0)
        _lifeTimeCorut = StartRoutine(LifeTime_Dilaler());
    if (Game::currentGameScene == Game::Scenes::Level) // not in the tutorial
        SetBombPlace_Effect();
}

void Bomb::OnDisable() {
    BombDropFromCar = nullptr;
    if (Rigidbody_RB) {
        Rigidbody_RB->SetKinematic(true);
        Rigidbody_RB->SetKinematic(false);
    }
    StopRoutine(_lifeTimeCorut);
    ReleaseMarker();
}

Routine Bomb::LifeTime_Dilaler() {
    co_await Seconds(LifeTime);
    // Cleared first, or StopCoroutines inside Boom would stop this very routine while it is still
    // running Boom.
    _lifeTimeCorut = nullptr;
    Boom(true);
}

void Bomb::OnTriggerEnter(Collider& other) {
    if (!_active || !arena::InLevelScene())
        return;
    const int layer = other.node().Layer();
    if (layer == kEnemy || layer == kDestructible)
        Boom(true);
}

// Going off stops the fuse, or a bomb that lingers after a contact would go off again when it ran out. Nothing lies
// there to be marked any more, even while the bomb stays to throw or burn.
void Bomb::Boom(bool deactivate) {
    // Ends the contact trigger too, so a spent bomb that stays ignores whatever enters it.
    _active = false;
    StopCoroutines();
    ReleaseMarker();
    if (Explosion_On)
        Blast();
    if (deactivate)
        Deactivate();
}

void Bomb::Blast() {
    if (arena::InLevel()) {
        const Ref<Level_Controller> level = Level_Controller::Instance();
        if (level && level->CameraControllerSystem)
            level->CameraControllerSystem->ShakeCamera(_powerShake, kShakeSeconds);
    }
    // Half a unit below the bomb by default, so things beside it are pushed partly upward. The
    // search is centred here too, but damage is measured from the bomb's own position.
    _explosionPos = node().Position() + Vec3::Up * Explosion_CenterYOffset;
    SetExplotionEffect(node().Position());
    // FallOffDamage divides by the radius. The effect and the shake have already happened by now.
    if (RadiusCheck <= 0) {
        Log::Error("{} has a blast without a radius", Describe());
        return;
    }
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(_explosionPos, RadiusCheck, BlastLayers(), kMostBlastHits)) {
        if (!collider)
            continue;
        // Measured to the node's origin, not to the collider's surface. With 100 damage and radius
        // 5, an origin 4 units away gives 20; one beyond 5, whose collider still reaches into the
        // sphere, is passed on with 0.
        const float distance = std::max(Distance(node().Position(), collider->node().Position()), kNearest);
        const float dmg = FallOffDamage(Dmg, distance, RadiusCheck);
        // The two grounds hold different things to hurt: a level its cars of every side and its props, the room its
        // standing targets.
        if (arena::InTestRoom())
            BlastInTestRoom(collider->node(), dmg);
        else if (arena::InLevel())
            BlastInLevel(*collider, dmg);
    }
}

LayerMask Bomb::BlastLayers() const {
    // FindVictim reads the same flag: the player's car must be both searched for and accepted to
    // be hurt.
    return kBlastLayers | (_setDmgPlayer ? MaskOf(kPlayer) : 0);
}

Ref<Car> Bomb::FindVictim(const Node& other) const {
    return FindCar(other, {.Enemy = SetEnemyDmg, .Civil = SetCivilDmg, .Player = _setDmgPlayer});
}

void Bomb::BlastInLevel(Collider& collider, float dmg) {
    // A car whose side is spared is not found here and goes on to BlastObject, where it can still
    // be pushed. A boss is pushed even when setDmgBoss keeps the damage from it.
    if (const Ref<Car> car = FindVictim(collider.node())) {
        Push(car->Body_RB);
        if (car->CurrentActorType != ActorType::Boss || setDmgBoss)
            car->GetDmgByType(node(), Car::DamageType::Bomb, dmg, BombDropFromCar);
        return;
    }
    BlastObject(collider);
}

void Bomb::BlastObject(Collider& collider) {
    Node& other = collider.node();
    if (other.HasTag(Tags::kCocoon)) {
        if (const Ref<Cocoon> cocoon = other.Get<Cocoon>()) {
            cocoon->DestroyCocoon();
            return;
        }
    }
    if (other.Get<CardKeyObject>())
        return; // the mission's key must stay where it fell
    if (const Ref<ObjectOnCollision> prop = other.Get<ObjectOnCollision>())
        prop->GetDamage_FromBomb();
    Push(collider.Body());
    if (const Ref<Trap_ExplosionDamage> station = other.Get<Trap_ExplosionDamage>()) {
        station->explosionPosition = node().Position();
        station->Destruct();
    }
}

void Bomb::BlastInTestRoom(Node& other, float dmg) {
    if (other.HasTag(Tags::kEnemy)) {
        if (const Ref<Car_Enemy> enemy = other.Get<Car_Enemy>()) {
            enemy->GetDmgByType(node(), Car::DamageType::Bomb, dmg, BombDropFromCar);
            return;
        }
    }
    if (const Ref<MoveRightleftObj> obstacle = other.Get<MoveRightleftObj>())
        obstacle->GetDmg(dmg);
    else if (const Ref<Actor> actor = other.Get<Actor>())
        actor->GetDmg(dmg);
}

void Bomb::Push(Ref<RigidBody> body) const {
    if (body && Explosion_Radius > 0)
        body->AddExplosionForce(Explosion_Force, _explosionPos, Explosion_Radius);
}

void Bomb::SetExplotionEffect(Vec3 contactPoint) {
    ShowExplosion(Explosion_effect, contactPoint);
}

// It rides with the bomb, but stays level.
void Bomb::SetBombPlace_Effect() {
    if (BombPlace_Effect == Pool::Exp::none || !BombPlace_Connector)
        return;
    // A second call while a marker is out would otherwise leave the old one attached, with nothing
    // pointing to it.
    ReleaseMarker();
    _bombPlace = Pool::GetExp(BombPlace_Effect);
    if (!_bombPlace)
        return;
    _bombPlaceHome = _bombPlace->Parent();
    _bombPlace->SetParent(BombPlace_Connector);
    _bombPlace->SetLocalPosition({});
    _bombPlace->SetLocalRotation(Quat::Identity);
    _bombPlace->SetRotation(Quat::Identity);
}

void Bomb::ReleaseMarker() {
    // Taking the pointer out makes a repeated call do nothing, which is needed because Boom,
    // Deactivate and OnDisable all come through here.
    const Ref<Node> marker = std::exchange(_bombPlace, nullptr);
    if (!marker)
        return;
    marker->SetActive(false);
    marker->SetParent(std::exchange(_bombPlaceHome, nullptr));
}

void Bomb::Deactivate() {
    ReleaseMarker();
    StopAllRoutines();
    _lifeTimeCorut = nullptr;
    node().SetActive(false);
}

} // namespace gm
