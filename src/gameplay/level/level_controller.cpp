#include "gameplay/level/level_controller.h"

namespace gm {

Ref<Level_Controller> Level_Controller::Instance() {
    if (!_instance)
        _instance = FindComponent<Level_Controller>();
    return _instance;
}

bool Level_Controller::TryGetCarByInstanceID(int, Ref<Car>& car, bool, bool, bool) {
    Unbuilt("Level_Controller::TryGetCarByInstanceID");
    car = nullptr;
    return false;
}

} // namespace gm
