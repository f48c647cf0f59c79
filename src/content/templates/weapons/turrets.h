#pragma once

#include "content/sounds/sound_paths.h"
#include "engine/scene/node.h"
#include "gameplay/game/pool.h"

// Call these inside a car's Builder.
namespace gm {

class Car_Player;
class Gun_RotatePlatform;
namespace models {
struct CarRig;
}

// The player's turret and basket, on a car's roof or the test room's stand. It stays sunk until it has a gun.
Gun_RotatePlatform& AddRoofTurret(Node& mount);

// Arms the gun that is a part of the car's model, and sets the car's ConstructGunPlatform and mainGunAnimator.
void AddMainGun(Car_Player& car, const models::CarRig& rig);

struct EnemyGun {
    // bulletType2 is a slow glob that can be dodged; bulletType3 is a quick bolt.
    Pool::BulletType Bullet = Pool::BulletType::bulletType2;
    float Damage = 4;    // of each bullet
    float Period = 2.2f; // seconds between volleys, the wind-up included
    float Range = 11;
    int Burst = 1; // shots in a volley
    int Fan = 1;   // bullets in a shot
    sounds::Path Sound = sounds::kEnemyShot;
};

// An alien's gun, which swells as a warning before it fires. Its shots must clear the car's collider.
Gun_RotatePlatform& AddEnemyTurret(Node& mount, const EnemyGun& gun = {});
// With the gun that suits that kind of enemy.
Gun_RotatePlatform& AddEnemyTurret(Node& mount, Pool::Enemy kind);

} // namespace gm
