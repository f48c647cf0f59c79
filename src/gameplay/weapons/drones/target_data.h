#pragma once

#include "engine/scene/node.h"

namespace gm {

class Car;
class MoveRightleftObj;

// A chosen target, as the searches hand it to drones and turrets.
struct TargetData {
    enum class Type { None, Car, MoveRightleftObj };

    Ref<Node> target;
    float distanceToTarget = 0; // when it was chosen
    Type type = Type::None;
    Ref<Car> car;
    Ref<MoveRightleftObj> moveRightleftObj;
};

} // namespace gm
