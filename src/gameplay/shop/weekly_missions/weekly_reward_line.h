#pragma once

#include "gameplay/shop/reward_unboxing_controller.h"

namespace gm {

// The week's line of rewards: which step may be taken, and taking it. The week-end step takes every step still
// waiting before it too, and the presenter shows them in turn.
class WeeklyRewardLine {
public:
    // Takes the step at `index` (the last index is the week-end); false, changing nothing, when it cannot be taken.
    // The hooks go with what is put on the stage; boxes only go to the queue, so they come back unused.
    static bool TakeStep(int index, RewardHooks hooks = {});
    // Whether any step can be taken now: the map's marker.
    static bool IsExistReward();

private:
    static void TakeWeekEnd(RewardHooks hooks);
    static void TakeRegular(int index, RewardHooks hooks);
    // Every regular step not yet taken goes with the week-end reward.
    static void TryTakeRewardsWithLast(std::vector<RewardEntry>& shown);
    // Marks the step taken and adds what it gives to `shown`; `isLast` takes the week-end reward at `index`.
    static void Week_RewardTake(int index, bool isLast, std::vector<RewardEntry>& shown);
    static void SendProgression(int step);
};

} // namespace gm
