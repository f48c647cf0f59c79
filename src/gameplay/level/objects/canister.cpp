/*
 * Carries a canister from the ground to the basket on the player's car, and from there to the
 * friend's helicopter. Touching the player starts the first flight, provided the basket list is
 * empty; a call from outside starts the second and hands over an action to run on arrival. One
 * routine handle serves both flights, so neither starts while the other runs. The first ends with
 * the canister riding in the basket, the second with its node destroyed.
 */
#include "gameplay/level/objects/canister.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/level/objects/slow_motion.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {

namespace {

constexpr float kSecondsToBasket = 0.75f;
constexpr float kSecondsToFriendCopter = 0.15f; // of slowed time
constexpr float kArcLift = 2.5f;
constexpr float kSizeInBasket = 0.8f;

} // namespace

void Canister::MoveCanisterToBasketPlayer() {
    if (!IsFlying())
        _moveCanisterToTarget_Cor = StartRoutine(FlyToBasket());
}

void Canister::MoveCanisterToFriendCopter(Ref<Node> transformFriendCopter, Action<> onCanisterAtFriendCopter) {
    _onCanisterAtFriendCopter = std::move(onCanisterAtFriendCopter);
    if (!IsFlying())
        _moveCanisterToTarget_Cor = StartRoutine(FlyToFriendCopter(transformFriendCopter));
}

void Canister::OnTriggerEnter(Collider& other) {
    if (!level::IsPlayer(other))
        return;
    RefList<Canister>& carried = level::Player()->CanistersInBaskets;
    if (!carried.empty()) {
        Log::Info("Can not take canister because exist canister in basket");
        return;
    }
    colliderTrigger->SetEnabled(false);
    // Listed before the flight starts, so a second canister touched during the flight is already
    // refused.
    carried.push_back(this);
    MoveCanisterToBasketPlayer();
    level::RefreshGuidance();
}

Routine Canister::FlyToBasket() {
    co_await LeaveGround();
    const Ref<Node> basket = Basket(level::Player()->TopGunPlatform->pointForCanister);
    const Pose start = CurrentPose();
    for (float t = 0; t < 1;) {
        // Clamping makes the last pass land on exactly 1: from 0.99, a step of 0.03 gives 1 and
        // not 1.02. Halfway, the size is 0.9.
        t = Clamp01(t + Time::Delta() / kSecondsToBasket);
        PlaceOnArc(start, *basket, kArcLift, t);
        node().SetLocalScale(Lerp(1, kSizeInBasket, t));
        co_await NextFrame();
    }
    SettleOn(*basket);
}

Routine Canister::FlyToFriendCopter(Ref<Node> copter) {
    SlowMotion moment;
    LeaveBasket();
    const Pose start = CurrentPose();
    co_await moment.SlowDown();
    for (float t = 0; t < 1;) {
        t = Clamp01(t + Time::Delta() / kSecondsToFriendCopter);
        PlaceOnArc(start, *copter, kArcLift, t);
        co_await NextFrame();
    }
    co_await moment.SpeedUp();

    // The next one may have been picked up meanwhile.
    if (level::Player()->CanistersInBaskets.empty())
        FoldBasket();
    if (_onCanisterAtFriendCopter)
        _onCanisterAtFriendCopter();
    node().Destroy();
}

} // namespace gm
