/*
 * Turns a short table of layer masks into the physics engine's pairwise settings.
 * ApplyPhysicsRules asks Meet about each pair in both orders, so a rule needs writing one way
 * only.
 */
#include "gameplay/game/layers.h"

#include "engine/physics/physics.h"

namespace gm {

namespace {

using namespace Layers;

constexpr LayerMask kCars = MaskOf(kPlayer, kEnemy);
constexpr LayerMask kScenery = MaskOf(kDefault, kWall, kGround);
constexpr LayerMask kProps = MaskOf(kLooseProp, kHollow, kDestructible);

struct Meeting {
    LayerMask These;
    LayerMask Meet;
};

// Each line holds both ways. What is not here passes through.
constexpr Meeting kMeetings[] = {
    {kCars | kProps | kScenery, kCars | kProps | kScenery},
    {MaskOf(kWreck, kScrap, kJunk), kScenery},
    {MaskOf(kDebris), kScenery | kCars},
    {MaskOf(kHeld), MaskOf(kGround)},
    {MaskOf(kPickup), kScenery | MaskOf(kPlayer, kDestructible)},
    {MaskOf(kBomb), kScenery | kProps | MaskOf(kEnemy)},
    {MaskOf(kShot), kScenery | kProps | kCars},
    {MaskOf(kDrone), kProps | MaskOf(kEnemy)},
    {MaskOf(kSensor), kCars | kProps | MaskOf(kWall, kGround)},
    {MaskOf(kZone), kCars},
};

// One matching line is enough. A bomb and an enemy match with the bomb as `a`, but not with the
// enemy as `a`.
bool Meet(int a, int b) {
    return std::ranges::any_of(
        kMeetings, [&](const Meeting& line) { return (line.These & MaskOf(a)) && (line.Meet & MaskOf(b)); });
}

} // namespace

void ApplyPhysicsRules() {
    Physics::SetGravity(Vec3::Down * kGravity);
    // Starting `b` at `a` visits each pair once and includes a layer with itself, so two cars on
    // kEnemy collide.
    for (int a = 0; a < kLayerCount; ++a) {
        for (int b = a; b < kLayerCount; ++b)
            Physics::SetLayersMeet(a, b, Meet(a, b) || Meet(b, a));
    }
}

} // namespace gm
