#pragma once

#include "gameplay/level/objects/cargo.h"

namespace gm {

// Fuel for the friend's helicopter.
class Canister : public Cargo {
public:
    // Both are ignored during a flight.
    void MoveCanisterToBasketPlayer();
    void MoveCanisterToFriendCopter(Ref<Node> transformFriendCopter, Action<> onCanisterAtFriendCopter);
    bool IsFlying() const { return _moveCanisterToTarget_Cor.IsRunning(); }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine FlyToBasket();
    Routine FlyToFriendCopter(Ref<Node> copter);

    RoutineHandle _moveCanisterToTarget_Cor;
    Action<> _onCanisterAtFriendCopter;
};

} // namespace gm
