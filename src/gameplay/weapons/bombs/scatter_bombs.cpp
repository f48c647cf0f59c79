/*
 * Both bombs here blast without deactivating, then run a routine that takes pieces from the pool
 * over several frames and deactivates the bomb at the end. The blast position is read once at the
 * start, so all pieces leave from the same point.
 */
#include "gameplay/weapons/bombs/scatter_bombs.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"

namespace gm {
namespace {

constexpr Vec3 kFragmentRise{0, 0.1f, 0};
constexpr int kFragmentsAFrame = 3;

} // namespace

// The argument is ignored: the bomb has to outlast its blast for the routine to finish, and the
// routine deactivates it.
void Frag_Bomb::Boom(bool) {
    Bomb::Boom(false);
    StartRoutine(GnrDelayer());
}

// Spread over frames, so that no frame makes the whole ring. It deactivates the frame after the last.
Routine Frag_Bomb::GnrDelayer() {
    const Vec3 spawnPoint = node().Position();
    if (CountBullets <= 0) {
        Log::Error("{} has no fragments to throw", Describe());
        Bomb::Deactivate();
        co_return;
    }
    const float stepAngleY = 360.f / static_cast<float>(CountBullets);
    for (int thrown = 0; thrown < CountBullets;) {
        for (int now = 0; now < kFragmentsAFrame && thrown < CountBullets; ++now)
            SpawnBullet(spawnPoint, stepAngleY * static_cast<float>(++thrown));
        co_await NextFrame();
    }
    Bomb::Deactivate();
}

void Frag_Bomb::SpawnBullet(Vec3 point, float heading) {
    const Ref<Node> fragment = Pool::GetBulletByType(BulletType);
    if (!fragment)
        return;
    const float tilt = Random().Range(MinAngleX, MaxAngleX);
    fragment->SetPose(point + kFragmentRise, Quat::Euler(-tilt, heading, 0));
}

void Cluster_Bomb::Boom(bool) {
    Bomb::Boom(false);
    StartRoutine(GnrDelayer());
}

Routine Cluster_Bomb::GnrDelayer() {
    const Vec3 spawnPoint = node().Position();
    for (int dropped = 0; dropped < CountSrapsBombs; ++dropped) {
        DropBombScrap(spawnPoint);
        co_await NextFrame();
    }
    Bomb::Deactivate();
}

void Cluster_Bomb::DropBombScrap(Vec3 point) {
    const Ref<Node> scrap = Pool::GetBomb(BombScrpsDropAfterBoom);
    const Ref<Bomb> bomb = scrap ? scrap->Get<Bomb>() : nullptr;
    if (!bomb)
        return;
    // A pooled bomb may come back with another position and scale, so both are set. Without a
    // rigid body it simply stays at the blast point.
    scrap->SetPosition(point);
    scrap->SetLocalScale(1);
    if (!bomb->Rigidbody_RB)
        return;
    bomb->Rigidbody_RB->SetKinematic(false);
    const float x = Random().Range(-RadiusDropObjects, RadiusDropObjects);
    const float z = Random().Range(-RadiusDropObjects, RadiusDropObjects);
    // Normalizing makes each throw equally strong. With x = 4, z = 1 and the default height of 8
    // the length is 9, so a force of 10 gives about (4.4, 8.9, 1.1).
    bomb->Rigidbody_RB->AddForce(Vec3{x, HeightDropObjects, z}.Normalized() * ExplosionForce, ForceMode::Impulse);
}

} // namespace gm
