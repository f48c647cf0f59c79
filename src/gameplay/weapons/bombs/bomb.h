#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car;

// A pooled bomb, armed from the moment the pool hands it out.
class Bomb : public Component {
public:
    Ref<Car> BombDropFromCar; // the attacker that its victims are told of

    // Whether the blast reaches the player's car.
    bool SetDmgPlayer() const { return _setDmgPlayer; }
    void SetDmgPlayer(bool hurts) { _setDmgPlayer = hurts; }

private:
    bool _setDmgPlayer = false;
};

} // namespace gm
