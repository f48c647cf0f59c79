#pragma once

#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace gm {

class Car;

// Runs a level from its start to its end.
class Level_Controller : public Component {
public:
    // False during the countdown, a pause, the revive offer and after the end.
    static inline Global<bool> IsGamePlay;

    // Null outside a level.
    static Ref<Level_Controller> Instance();

    // Looks among the enemies, then the civil cars, then at the player. `instanceID` is that of the car's node.
    bool TryGetCarByInstanceID(int instanceID, Ref<Car>& car, bool isCheckEnemy, bool isCheckCivil, bool isCheckPlayer);

private:
    static inline Ref<Level_Controller> _instance;
};

} // namespace gm
