/*
 * Chooses the gift box reward multiplier that matches the player's stars.
 */
#include "gameplay/config/game_constants.h"

#include "engine/core/log.h"
#include "gameplay/save/progress_game.h"

namespace gm {

const GameConstants::MultiplieReward* GameConstants::GetCurrentMultiplieReward() const {
    const int stars = Progress::game().Stars;
    Log::Info("countStars {}", stars);
    if (MultiplieRewardsFromGiftBoxes.empty())
        return nullptr;

    const MultiplieReward* current = &MultiplieRewardsFromGiftBoxes.front();
    for (const MultiplieReward& multiplier : MultiplieRewardsFromGiftBoxes) {
        // The loop runs on after a match so that the highest threshold reached wins; this relies
        // on the ascending order.
        if (multiplier.NeedStars <= stars)
            current = &multiplier;
    }
    return current;
}

} // namespace gm
