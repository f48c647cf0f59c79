#pragma once

#include "engine/scene/component.h"
#include <string>

namespace gm {

class Car;
class Trap;

// Sits on a trigger of a trap, works out which car touches it, and calls the trap's hooks. Idle outside a level.
class TrapTrigger : public Component {
public:
    Ref<Trap> trap;
    // With neither, the collider is made solid.
    bool UseOnTriggerEnter = true;
    bool UseOnTriggerStay = false;
    // A staying car is recognised only on the first side that is set, in the order player, civil, enemy.
    bool TriggerOnPlayer = true;
    bool TriggerOnEnemy = false;
    bool TriggerOnCivil = false;
    std::string Param;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    template <class Side>
    Ref<Side> LastCar() const;
    template <class Side>
    void RelayEnter(Collider& other);
    template <class Side>
    void RelayStay(Collider& other);

    int _tmpInstanceID = 0; // of the node that last entered or stayed; exits are judged by it
};

} // namespace gm
