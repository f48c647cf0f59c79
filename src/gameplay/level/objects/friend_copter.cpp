/*
 * Plays the refuelling mission, but only if it is the stage's first one; otherwise the state stays
 * None and a visit does nothing. AwaitLevel reads the tank size and hides the canisters, and the
 * player's first visit runs AskForFuel, which brings them out and shows the bar. A later visit
 * with a canister in the baskets sends one off, and its arrival calls OnCanisterAtFrinedCopter,
 * which adds one unit. A full tank hides the bar and turns off the main collider.
 */
#include "gameplay/level/objects/friend_copter.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/objects/canister.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/level/objects/slow_motion.h"

namespace gm {

namespace {

using FriendCopter = FriendCopter_ForMissionGas_HelpFriend;

constexpr auto kMission = Missions_Level::Type::HelpFriend;
constexpr float kRefuelSoundSeconds = 1.5f;

} // namespace

void FriendCopter::SetCurrentFuel(float fuel) {
    _currentFuel = fuel;
    // The amount is stored even while the bar is hidden, and the second test avoids dividing by
    // zero before the tank size is known. Two units of four fill half the bar.
    if (barSystem->node().IsActive() && _maxFuel > 0)
        barSystem->SetProcBarValue(_currentFuel / _maxFuel);
}

bool FriendCopter::GiveFuelToFriend(float fuel) {
    aeSoundRefuelGO->SetActive(true);
    // On the shared helper: the sound stops even if the copter is switched off within the wait.
    GameFuncs::Instance().DoActionAfterTime(kRefuelSoundSeconds,
                                            Bind(this, [this] { aeSoundRefuelGO->SetActive(false); }));
    level::CountMission(kMission, fuel);
    SetCurrentFuel(_currentFuel + fuel);
    // With a tank of 3, the first two canisters return false here and the third goes on to finish.
    if (_currentFuel < _maxFuel)
        return false;

    copterAnimator->SetBool(level_anim::kIsWait, false);
    barSystem->node().SetActive(false);
    mainCollider->SetEnabled(false);
    return true;
}

void FriendCopter::OnCanisterAtFrinedCopter() {
    SlowMotion::ReleaseEnemiesSoon();
    if (!GiveFuelToFriend(1))
        level::RefreshGuidance();
}

void FriendCopter::DisableAllCanistersAtLevel() {
    for (const Ref<Canister>& canister : FindComponents<Canister>())
        canister->node().SetActive(false);
}

void FriendCopter::EnableAllCanistersAtLevel() {
    // The canisters are switched off by now, so this does not use the FindComponents search that
    // collected them while they were active.
    for (const Ref<Canister>& canister : GameFuncs::FindObjects<Canister>())
        canister->node().SetActive(true);
}

Routine FriendCopter::AwaitLevel() {
    barSystem->node().SetActive(false);
    co_await level::Ready();
    const LevelsConfig::Mission* mission = level::FirstMissionIf(kMission);
    if (!mission)
        co_return;
    SetCurrentFuel(0);
    _maxFuel = mission->TargetCount;
    copterAnimator->SetBool(level_anim::kIsWait, false);
    _friendCopterState = FriendCopterState::WaitForPlayer;
    DisableAllCanistersAtLevel();
}

void FriendCopter::OnTriggerEnter(Collider& other) {
    if (level::IsPlayer(other) && level::IsMissionActive(kMission) && !_playerNearFriendCopter_Cor.IsRunning())
        _playerNearFriendCopter_Cor = StartRoutine(PlayerNearFriendCopter_Cor());
}

Routine FriendCopter::PlayerNearFriendCopter_Cor() {
    co_await NextFrame();
    if (_friendCopterState == FriendCopterState::WaitForFuel)
        co_await TakeCanisterFromPlayer();
    else if (_friendCopterState == FriendCopterState::WaitForPlayer)
        co_await AskForFuel();
}

Routine FriendCopter::AskForFuel() {
    SlowMotion moment;
    level::Player()->Body_RB->SetVelocity(Vec3::Zero);
    co_await moment.SlowDown();
    co_await moment.Hold(0.15f);

    copterAnimator->SetBool(level_anim::kIsWait, true);
    _friendCopterState = FriendCopterState::WaitForFuel;
    EnableAllCanistersAtLevel();
    level::RefreshGuidance();
    // The bar goes on before the reset, because SetCurrentFuel leaves an inactive bar as it was.
    barSystem->node().SetActive(true);
    SetCurrentFuel(0);

    co_await moment.Hold(0.2f);
    co_await moment.SpeedUp();
}

Routine FriendCopter::TakeCanisterFromPlayer() {
    const Ref<Car_Player> player = level::Player();
    if (player->CanistersInBaskets.empty())
        co_return;
    const Ref<Canister> canister = player->CanistersInBaskets.front();
    // The canister may still be in flight from before; the flight to the copter has to wait for
    // that one to end.
    while (canister->IsFlying())
        co_await NextFrame();

    canister->MoveCanisterToFriendCopter(node(), Bind(this, &FriendCopter::OnCanisterAtFrinedCopter));
    // Removed by value, not as the front, since the list may have changed during the wait.
    std::erase(player->CanistersInBaskets, canister);
}

} // namespace gm
