#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;
class BarSystem;

// A stranded helicopter, which asks the player for fuel and takes it a canister at a time.
class FriendCopter_ForMissionGas_HelpFriend : public Component {
public:
    GM_NESTED_ENUM(FriendCopterState, None, WaitForPlayer, WaitForFuel);

    Ref<Animator> copterAnimator; // "is_WAIT" while it waits for fuel
    Ref<BarSystem> barSystem;
    Ref<Collider> mainCollider;
    Ref<Node> aeSoundRefuelGO;

    FriendCopterState GetFriendCopterState() const { return _friendCopterState; }
    float CurrentFuel() const { return _currentFuel; }
    void SetCurrentFuel(float fuel);
    // True when that fills the tank.
    bool GiveFuelToFriend(float fuel);
    void OnCanisterAtFrinedCopter();

    static void DisableAllCanistersAtLevel();
    static void EnableAllCanistersAtLevel();

private:
    void OnStart() override { StartRoutine(AwaitLevel()); }
    void OnTriggerEnter(Collider& other) override;
    Routine AwaitLevel();
    Routine PlayerNearFriendCopter_Cor();
    Routine AskForFuel();
    Routine TakeCanisterFromPlayer();

    FriendCopterState _friendCopterState = FriendCopterState::None;
    float _currentFuel = 0;
    float _maxFuel = 0;
    RoutineHandle _playerNearFriendCopter_Cor;
};

} // namespace gm
