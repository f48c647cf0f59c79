/*
 * Flies a bomb under constant thrust, optionally steering toward a target, and sets it off on the
 * first collision that counts. Enabling starts two routines: one holds steering back for
 * TimeToRotate, the other waits a frame, aims and then starts the trail. Aiming picks Target and
 * the first heading, each physics step pushes along that heading, and a collision deals the direct
 * hit, shows the impact and ends in Boom.
 */
#include "gameplay/weapons/bombs/bomb_rocket.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/blast.h"
#include "gameplay/weapons/guns/projectile.h"

namespace gm {

void Bomb_Rocket::OnEnable() {
    Bomb::OnEnable();
    StartRoutine(WaitToRotate());
    StartRoutine(Delay());
}

void Bomb_Rocket::OnDisable() {
    Bomb::OnDisable();
    _canRotate = false;
    projectile::EndTrail(node());
}

Routine Bomb_Rocket::WaitToRotate() {
    _canRotate = false;
    co_await Seconds(TimeToRotate);
    _canRotate = true;
}

Routine Bomb_Rocket::Delay() {
    co_await NextFrame();
    AimFromCar(); // the car has let go of it by now
    if (!AvtoTargeting && Rigidbody_RB)
        Rigidbody_RB->AddForce(node().Forward() * SpeedAcseleration);
    co_await NextFrame();
    projectile::StartTrail(node());
}

// Runs even when AvtoTargeting is off, so such a rocket still gets its first heading here. Without
// a car or a positive radius, both Target and rotation stay as they were.
void Bomb_Rocket::AimFromCar() {
    if (!BombDropFromCar || RadiusFindTarget <= 0)
        return;
    const Vec3 from = node().Position();
    const Vec3 back = BombDropFromCar->node().Forward() * -1.0f;
    Target = nullptr;
    float nearest = RadiusFindTarget;
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Enemy_Generator) {
        for (const Ref<Car_Enemy>& enemy : level->Enemy_Generator->GetAllEnemies()) {
            if (!enemy || !enemy->IsActive || enemy->IsDeath || !enemy->node().IsActive())
                continue;
            const Vec3 toEnemy = enemy->node().Position() - from;
            const float distance = toEnemy.Length();
            // The nearest distance starts at the radius, so an enemy exactly that far away is not
            // taken. With the car facing +z, an enemy at offset (3, 0, -4) is 5 away with a dot
            // product of 4 and qualifies; one at (0, 0, 4) gives -4 and is passed over.
            if (distance < nearest && Dot(toEnemy, back) > 0) {
                nearest = distance;
                Target = enemy->node();
            }
        }
    }
    Vec3 heading = Target ? Target->Position() - from : back;
    // Flattened so the rocket starts level; a target straight above or below leaves a zero vector,
    // which has no direction, and the rotation is kept.
    heading.y = 0;
    if (Dot(heading, heading) > 0)
        node().SetRotation(Quat::LookRotation(heading.Normalized()));
}

void Bomb_Rocket::OnPhysicsStep() {
    if (Rigidbody_RB)
        Rigidbody_RB->AddForce(node().Forward() * SpeedAcseleration, ForceMode::Acceleration);
    if (AvtoTargeting && _canRotate)
        projectile::TurnToward(node(), Target, RotateSpeed);
}

// A direct hit, then the ordinary blast, which hurts the struck car once more.
void Bomb_Rocket::OnCollisionEnter(const Collision& hit) {
    if (!node().IsActive())
        return;
    Node& other = hit.OtherNode();
    if (IgnoreGround && (other.HasTag(Tags::kGround) || hit.Other.node().HasTag(Tags::kGround)))
        return;
    if (const Ref<Car> car = FindVictim(other))
        car->GetDmgByType(node(), Car::DamageType::Bullet, Dmg, nullptr);
    // Shown before Boom, while the node still has the pose of the hit.
    SetProjectileImpact(hit.Contacts.empty() ? node().Position() : hit.Contacts.front().Point);
    Boom(true);
}

// At the rocket itself, looking back the way it came.
void Bomb_Rocket::SetProjectileImpact(Vec3 contactPoint) {
    ShowImpact(ProjectileImpact, node().Position(), projectile::BackAlongFlight(node(), contactPoint));
}

void Bomb_Rocket::Deactivate() {
    _canRotate = false;
    Bomb::Deactivate();
}

} // namespace gm
