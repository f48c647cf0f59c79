/*
 * Holds the steps that fetched objects share on their way into and out of the basket on the car's
 * turret. A derived class awaits LeaveGround, then moves the object frame by frame with PlaceOnArc
 * and fixes it with SettleOn; LeaveBasket and FoldBasket serve the way out.
 */
#include "gameplay/level/objects/cargo.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/widgets/bezier.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {

namespace {

constexpr float kUnfoldSpeed = 4.75f;
constexpr float kUnfoldSeconds = 0.2f;

} // namespace

Cargo::Pose Cargo::CurrentPose() const {
    return {node().Position(), node().Rotation()};
}

Routine Cargo::LeaveGround() {
    Taken.Fire();
    // The flight sets the pose directly, and a live body would compete with it. The body and both
    // colliders must not be used after this.
    rb->DestroyComponent();
    collider->DestroyComponent();
    colliderTrigger->DestroyComponent();
    rotatorVisualMesh->RotateToDefPos();

    const Ref<Gun_RotatePlatform> turret = level::Player()->TopGunPlatform;
    turret->node().SetActive(true);
    co_await NextFrame();
    turret->ShowBasket();
    if (turret->ShowAnimator)
        turret->ShowAnimator->Speed = kUnfoldSpeed;
    level::RefreshGuidance();
    co_await Seconds(kUnfoldSeconds);
}

void Cargo::LeaveBasket() {
    rotatorVisualMesh->RotateToDefPos();
    node().SetParent(nullptr);
}

void Cargo::FoldBasket() {
    const Ref<Gun_RotatePlatform> turret = level::Player()->TopGunPlatform;
    // Undoes the 4.75 that LeaveGround set, so the basket folds at normal speed.
    if (turret->ShowAnimator)
        turret->ShowAnimator->Speed = 1;
    turret->HideBasket();
}

void Cargo::PlaceOnArc(Pose start, const Node& target, float lift, float t) {
    // The target is read afresh on each call, so the arc follows a moving car. The middle is a
    // control point that the curve does not reach: a lift of 5 raises the halfway point by 2.5.
    const Vec3 middle = (start.Position + target.Position()) / 2 + Vec3::Up * lift;
    node().SetPose(Bezier::GetPoint(start.Position, middle, target.Position(), t),
                   Lerp(start.Rotation, target.Rotation(), t));
}

void Cargo::SettleOn(Node& target) {
    node().SetPose(target.Position(), target.Rotation());
    node().SetParent(target);
}

Ref<Node> Cargo::Basket(Ref<Node> point) {
    const Ref<Gun_RotatePlatform> turret = level::Player()->TopGunPlatform;
    if (point)
        return point;
    Log::Warning("the player's turret has no place in its basket for {}: it rides on the turret", node().Name());
    return turret->node();
}

} // namespace gm
