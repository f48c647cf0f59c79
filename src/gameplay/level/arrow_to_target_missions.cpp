// What the arrow points at in each kind of mission.

#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_finish_after_mission.h"
#include "gameplay/level/objects/canister.h"
#include "gameplay/level/objects/card_key_object.h"
#include "gameplay/level/objects/check_points.h"
#include "gameplay/level/objects/collectible_objects_level.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/finish_button.h"
#include "gameplay/level/objects/finish_heliport_control_panel.h"
#include "gameplay/level/objects/finish_system.h"
#include "gameplay/level/objects/friend_copter.h"
#include "gameplay/level/objects/object_move_to_destroy.h"

namespace gm {
namespace {

// A TimeToArrow of 0.01 or less skips the wait altogether, so AimAtButton then runs through
// without suspending.
constexpr float kShortestWait = 0.01f;
constexpr float kSecondsUntilFriendCalls = 4.5f;

} // namespace

// Everything is emptied before the checks, so both early exits leave no targets and the type None.
// The helpers rely on this too: several of them append to the list or leave it alone when they
// find nothing. _isActive is raised only after AimAt has ended, including any seconds it waits.
Routine ArrowToTarget::Rebuild() {
    _targets.clear();
    _targetTransform = nullptr;
    _arrowTargetType = TargetType::None;
    _currentMissionIndex = _levelController->Missions->GetUnCompleatedMission();
    if (_currentMissionIndex == -1) {
        Log::Info("Current mission index == -1");
        co_return;
    }
    const LevelsConfig::Mission* mission = _levelController->GetCurrentMission();
    if (!mission) {
        Log::Info("Current mission not loaded");
        co_return;
    }
    co_await AimAt(*mission);
    _isActive = true;
}

// The mission is taken by value because some branches suspend. The copy lives in the routine's own
// frame, so it stays readable after a wait whatever happens to the controller's current mission.
Routine ArrowToTarget::AimAt(LevelsConfig::Mission mission) {
    using Kind = Missions_Level::Type;
    switch (mission.MissionType) {
    case Kind::Ruby: AimAtRubies(); break;
    case Kind::CheckPoint: AimAtCheckPoint(); break;
    case Kind::FindKey: AimAtKeyOrPanel(); break;
    case Kind::ButtonToFinish: co_await AimAtButton(mission); break;
    case Kind::HelpFriend: co_await AimAtFriendOrFuel(); break;
    // Each search fetches the targets of these three.
    case Kind::EmemyKilled:
        Log::Info("Ememy");
        _arrowTargetType = TargetType::Enemy;
        break;
    case Kind::CivilKilled: _arrowTargetType = TargetType::Civil; break;
    case Kind::BossKilled:
        _arrowTargetType = TargetType::Boss;
        Log::Info("BossKilled");
        SetTargetBoss();
        break;
    case Kind::ObjMoveDestroy:
        Log::Info("ObjMoveDestroy");
        SetTargets(MoveToDestroyObjects->GetMoveToDestroyObjects());
        _arrowTargetType = TargetType::ObjMoveDestroy;
        break;
    case Kind::DestructObject:
        Log::Info("DestructObject");
        SetTargets(DestructObjects->GetDestructObjects());
        _arrowTargetType = TargetType::DestructObject;
        break;
    case Kind::SubMission_GoToHelicopter:
        SetTargetFinish();
        // This must follow SetTargetFinish, which sets the type to Finish.
        _arrowTargetType = TargetType::SubMission_goToFinish;
        break;
    case Kind::FindBox_onLevel:
    case Kind::none: Show(false); break;
    }
}

// Appends to the list without clearing it, so it counts on Rebuild having emptied it.
void ArrowToTarget::AimAtRubies() {
    Log::Info("Ruby");
    _arrowTargetType = TargetType::Ruby;
    const RefList<CollectibleObject>& all = CollectibleObjects->GetAllCollectible();
    for (const Ref<CollectibleObject>& pickup : all) {
        // Rubies without the IsTargetingArrow flag are left out, and so are pickups that no longer
        // exist.
        if (pickup && pickup->TypeObj == CollectibleObject::Type::Ruby && pickup->IsTargetingArrow)
            _targets.push_back(pickup->node());
    }
    // The first number counts the chosen rubies, the second the whole pickup list, with other
    // types and null entries. Five flagged rubies among twelve entries log 5 / 12.
    Log::Info("Collectibles Ruby count find {} / {}", _targets.size(), all.size());
}

// Only the mission's start brings up the first gate. From then on, passing one brings up the next.
void ArrowToTarget::AimAtCheckPoint() {
    // The exchange reads the old flag and raises it in one step. The first call sees false and
    // brings up the first gate; a second call sees true and asks for the current one, so a
    // repeated rebuild does not skip a gate.
    const bool haveBegun = std::exchange(_haveCheckPointsBegun, true);
    SetArrowTarget(haveBegun ? CheckPointsController->GetCurrentCheckPointAndActive()
                             : CheckPointsController->ActiveNextCheckPoint());
    _arrowTargetType = TargetType::CheckPoint;
}

// Picks between two goals. While the panel waits for a card and the player carries none, the arrow
// leads to the keys. Once the player has one, or the panel waits only for the player, it leads to
// the panel.
void ArrowToTarget::AimAtKeyOrPanel() {
    using State = FinishHeliportControlPanel::ControlPanelState;
    const Ref<FinishHeliportControlPanel> panel = _levelController->finishHeliportControlPanel;
    // A level without a panel counts as None, which matches neither branch and leaves the list
    // empty.
    const State state = panel ? panel->GetControlPanelState() : State::None;
    Log::Info("FindKey");
    EnableArrow();
    if (state == State::WaitForCard && _levelController->Player->CardKeysInBaskets.empty())
        SetTargetCardKey_OR_EnemiesWithCardKey();
    else if (state == State::WaitForCard || state == State::WaitForPlayer)
        SetTargetFinishHeliportControlPanel();
}

// The arrow is hidden first, so it does not show during the wait. The type stays None until the
// wait is over, and the list stays empty if the mission does not ask for an arrow.
Routine ArrowToTarget::AimAtButton(LevelsConfig::Mission mission) {
    Show(false);
    if (mission.TimeToArrow > kShortestWait)
        co_await Seconds(mission.TimeToArrow);
    Log::Info("ButtonToFinish");
    if (mission.NeedArrowForMissionButtonToButton)
        SetTargets(FindComponents<ButtonForMissionGoToFinishAfterButton>());
    _arrowTargetType = TargetType::ButtonToFinish;
}

// Looks at the copter's state once, when called. In a state other than the two handled here, or
// with no copter, only the type is set and no target is added.
Routine ArrowToTarget::AimAtFriendOrFuel() {
    using Friend = FriendCopter_ForMissionGas_HelpFriend;
    using enum Friend::FriendCopterState;
    Log::Info("HelpFriend");
    _arrowTargetType = TargetType::MissionFriend;
    const Ref<Friend> copter = FindComponent<Friend>();
    const auto state = copter ? copter->GetFriendCopterState() : None;
    if (state == WaitForFuel) {
        // Fuel has to be in the baskets before the trip to the friend makes sense: with none the
        // arrow leads to the canisters, with one or more to the friend.
        _levelController->Player->CanistersInBaskets.empty() ? SetTargetCanisters() : SetTargetFriend();
    } else if (state == WaitForPlayer) {
        // The null target hides the arrow for the 4.5 seconds. SetTargetFriend afterwards replaces
        // the whole list, so nothing of the null target is left in it.
        SetArrowTarget(nullptr);
        co_await Seconds(kSecondsUntilFriendCalls);
        EnableArrow();
        SetTargetFriend();
    }
}

// The type becomes Finish even when there is no finish object; the targets then stay as they were.
void ArrowToTarget::SetTargetFinish() {
    if (const Ref<gm::FinishSystem> finish = _levelController->FinishSystem; finish && finish->levelFinishAfterMission)
        SetArrowTarget(finish->levelFinishAfterMission->node());
    _arrowTargetType = TargetType::Finish;
}

// Without a boss the targets are left untouched, which during a rebuild means empty.
void ArrowToTarget::SetTargetBoss() {
    if (const Ref<Car_Enemy> boss = _levelController->Enemy_Generator->GetBoss())
        SetArrowTarget(boss->node());
}

void ArrowToTarget::SetTargetCardKey_OR_EnemiesWithCardKey() {
    _arrowTargetType = TargetType::CardKey_Or_CarEnemyWithCardKey;
    // SetTargets clears the list, so the loose keys must go in before the enemies are appended.
    // One key on the ground and two living carriers give three targets.
    SetTargets(FindComponents<CardKeyObject>());
    for (const Ref<Car_Enemy>& enemy : FindComponents<Car_Enemy>()) {
        if (enemy->Drop_CardKey_AfterDead && !enemy->IsDeath)
            _targets.push_back(enemy->node());
    }
}

void ArrowToTarget::SetTargetFriend() {
    SetTargets(FindComponents<FriendCopter_ForMissionGas_HelpFriend>());
}

// Leaves the type alone, so in a friend mission it remains MissionFriend while the arrow leads to
// fuel.
void ArrowToTarget::SetTargetCanisters() {
    SetTargets(FindComponents<Canister>());
}

void ArrowToTarget::SetTargetFinishHeliportControlPanel() {
    SetTargets(FindComponents<FinishHeliportControlPanel>());
}

} // namespace gm
