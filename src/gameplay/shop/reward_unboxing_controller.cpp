#include "gameplay/shop/reward_unboxing_controller.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"

namespace gm {

Ref<RewardUnboxingController> RewardUnboxingController::Instance() {
    return FindComponent<RewardUnboxingController>();
}

void RewardUnboxingController::GiveAndShowRewardCar(int /*carId*/) {
    Unbuilt("RewardUnboxingController::GiveAndShowRewardCar");
}

} // namespace gm
