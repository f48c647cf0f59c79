#pragma once

#include <array>
#include <iterator>

#include "gameplay/save/purse_counter.h"

namespace gm {

class Level_Controller;

// What a run pays, and the way out of the level. Nothing else puts a run's takings into the save.
namespace LevelReward {

inline constexpr int kUsualMultiplier = 3;
inline constexpr int kRareMultiplier = 5;

// What a run gathers besides rubies, and how much of each the purse has had from it so far.
inline constexpr PurseCounter kGathered[] = {PurseCounter::Alloy,       PurseCounter::Chems,
                                             PurseCounter::Electronics, PurseCounter::Energycell,
                                             PurseCounter::GoldenKeys,  PurseCounter::SilverKeys};
struct Paid {
    std::array<int, std::size(kGathered)> Gathered{};
};

// The rubies of the stage just played. A win must already be recorded in the save.
int OfStage(const Level_Controller& level, bool win);
int AfterLoss(int stageReward);
// Counts one more results screen, and gives the multiplier that it offers.
int NextMultiplier();

// The run's takings at their plain worth, put in the purse and written as the results show: the player has earned
// them by then, and a game quit or killed before the take must not lose them.
void Bank(Level_Controller& level, int rubies, bool win, Paid& paid);
// The take: what a watched video adds on top of the banked rubies, what the car picked up after the bank, and the
// cloud copy of it all.
void Take(const Level_Controller& level, int extraRubies, Paid& paid);

void PlayAgain();
// To the garage when the win gave a car, else to the map; now and then through an interstitial.
void Leave(const Level_Controller& level, bool wasMultiplied);

} // namespace LevelReward
} // namespace gm
