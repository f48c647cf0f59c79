#pragma once

// Bombs that stay a few frames after their blast, to throw pooled pieces.

#include "gameplay/weapons/bombs/bomb.h"

namespace gm {

// Throws a ring of fragments, which fly and hurt by their own template.
class Frag_Bomb : public Bomb {
public:
    int CountBullets = 10;
    Pool::BulletType BulletType = Pool::BulletType::none;
    float MinAngleX = 0; // degrees above level
    float MaxAngleX = 40;

    void Boom(bool deactivate) override;

private:
    Routine GnrDelayer();
    void SpawnBullet(Vec3 point, float heading);
};

// Throws a spray of smaller bombs.
class Cluster_Bomb : public Bomb {
public:
    int CountSrapsBombs = 15;
    Pool::Bomb BombScrpsDropAfterBoom = Pool::Bomb::none;
    // These two give the throw's direction only.
    float RadiusDropObjects = 5;
    float HeightDropObjects = 8;
    float ExplosionForce = 10; // an impulse

    void Boom(bool deactivate) override;

private:
    Routine GnrDelayer();
    void DropBombScrap(Vec3 point);
};

} // namespace gm
