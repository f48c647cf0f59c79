/*
 * Blasts, then throws the bomb's own scraps and keeps the bomb in use until they have burnt and
 * shrunk. Boom throws each scrap from the blast point, while deactivation runs as a routine: burn
 * time, shrinking, hiding, then the base deactivation. The scraps are reused for each throw, so
 * both enabling and disabling bring them home at full scale and inactive.
 */
#include "gameplay/weapons/bombs/flame_bomb.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "gameplay/weapons/bombs/sticky_flaming_scrap.h"

namespace gm {
namespace {

constexpr float kSecondsToShrink = 2;

} // namespace

void Flame_Bomb::OnEnable() {
    if (Colider)
        Colider->SetEnabled(true);
    Bomb::OnEnable();
    if (ArtBomb)
        ArtBomb->SetActive(true);
    HideScraps();
}

void Flame_Bomb::OnDisable() {
    Bomb::OnDisable();
    // Shrinking must stop before the scraps are hidden, or a later step could overwrite the scale
    // that HideScraps restores.
    StopRoutine(_scaling);
    HideScraps();
}

void Flame_Bomb::Boom(bool deactivate) {
    if (Colider)
        Colider->SetEnabled(false);
    Bomb::Boom(deactivate);
    const Vec3 spawnPoint = node().Position();
    for (const Ref<StickyFlamingScrap>& scrap : StickyFlamingScraps) {
        if (!scrap)
            continue;
        scrap->node().SetActive(true);
        DropScrap(*scrap, spawnPoint);
    }
}

void Flame_Bomb::DropScrap(StickyFlamingScrap& stickyFlamingScrap, Vec3 spawnPoint) {
    Node& scrap = stickyFlamingScrap.node();
    // Clears any car the scrap held and makes ScrapsTransform its home, where ReturnHome puts it
    // back after it has ridden on a car.
    stickyFlamingScrap.ReInit(ScrapsTransform);
    scrap.SetParent(ScrapsTransform);
    scrap.SetPose(spawnPoint, Quat::Identity);
    const float tilt = Random().Range(MinAngleX, MaxAngleX);
    const float heading = Random().Range(0.f, 360.f);
    // Negative pitch points upward, so a tilt of 30 throws 30 degrees above level. The rotation
    // must be set before the force, which follows the scrap's forward direction.
    scrap.SetRotation(Quat::Euler(-tilt, heading, 0));
    if (const Ref<RigidBody> body = stickyFlamingScrap.RB) {
        body->SetVelocity({});
        body->SetKinematic(true);
        body->SetKinematic(false);
        body->AddForce(scrap.Forward() * ExplosionForce, ForceMode);
    }
}

// The scraps burn out, shrink away, and only then does the bomb go back to the pool.
Routine Flame_Bomb::Deactivate_Cor() {
    if (ArtBomb)
        ArtBomb->SetActive(false);
    co_await Seconds(LifeTimeFlamingScrap);
    // This ends the burning only; scraps stuck to a car stay on it while they shrink, until
    // HideScraps brings them back.
    for (const Ref<StickyFlamingScrap>& scrap : StickyFlamingScraps) {
        if (scrap)
            scrap->Deactive();
    }
    _scaling = StartRoutine(ScalingToZero_Cor());
    co_await Seconds(kSecondsToShrink);
    HideScraps();
    StopRoutine(_scaling);
    Bomb::Deactivate();
}

Routine Flame_Bomb::ScalingToZero_Cor() {
    const auto first = std::ranges::find_if(StickyFlamingScraps, [](const auto& scrap) { return bool(scrap); });
    if (first == StickyFlamingScraps.end())
        co_return;
    // The first scrap that exists gives the full scale for all of them.
    const Vec3 fullScale = (*first)->node().LocalScale();
    float t = 1;
    while (t > 0) {
        // With a physics step of 0.02 s and the default multiplier of 2, t falls by 0.04 a frame
        // and runs out after about 25 frames. The clamp below keeps the last step from giving a
        // negative scale.
        t -= Time::PhysicsStep() * Art_SpeedMultiplier;
        for (const Ref<StickyFlamingScrap>& scrap : StickyFlamingScraps) {
            if (scrap)
                scrap->node().SetLocalScale(fullScale * std::max(t, 0.f));
        }
        co_await NextFrame();
    }
    _scaling = nullptr;
}

// Back under the bomb, so that a car that is removed later does not take a scrap with it.
void Flame_Bomb::HideScraps() {
    for (const Ref<StickyFlamingScrap>& scrap : StickyFlamingScraps) {
        if (!scrap)
            continue;
        scrap->Deactive();
        scrap->ReturnHome();
        scrap->node().SetLocalScale(1);
        scrap->node().SetActive(false);
    }
}

} // namespace gm
