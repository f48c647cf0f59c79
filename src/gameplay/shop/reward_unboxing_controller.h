#pragma once

#include "engine/scene/component.h"

namespace gm {

// The one reward presenter: it credits a reward and shows it.
class RewardUnboxingController : public Component {
public:
    static Ref<RewardUnboxingController> Instance();
    void GiveAndShowRewardCar(int carId);
};

} // namespace gm
