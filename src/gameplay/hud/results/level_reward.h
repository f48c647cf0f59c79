#pragma once

namespace gm {

class Level_Controller;

// What a run pays, and the way out of the level. Nothing else puts a run's takings into the save.
namespace LevelReward {

inline constexpr int kUsualMultiplier = 3;
inline constexpr int kRareMultiplier = 5;

// The rubies of the stage just played. A win must already be recorded in the save.
int OfStage(const Level_Controller& level, bool win);
int AfterLoss(int stageReward);
// Counts one more results screen, and gives the multiplier that it offers.
int NextMultiplier();

void Credit(Level_Controller& level, int rubies, bool win);

void PlayAgain();
// To the garage when the win gave a car, else to the map; now and then through an interstitial.
void Leave(const Level_Controller& level, bool wasMultiplied);

} // namespace LevelReward
} // namespace gm
