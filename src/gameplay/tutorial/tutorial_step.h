#pragma once

#include "gameplay/config/game_constants.h"
#include "gameplay/save/progress_game.h"

namespace gm::tutorial {

// The new player's tutorial, one number per step, counted on by the map and the garage in turn. A step's name says
// what it asks of the player; the scene that shows it is in brackets. The fix-up at start-up and the end of the
// tutorial come from `GameConstants` instead, as they may be tuned.
enum Step : int {
    kCheckGarage = 1,       // (map) go to the garage
    kTuneYourCar = 2,       // (garage) open the tuning
    kImproveYourCar = 3,    // (garage) upgrade the car
    kBackToTheMap = 4,      // (garage) leave
    kFirstStage = 5,        // (map) tap the first level
    kStartFirstStage = 6,   // (map) play it
    kDailyBonus = 7,        // (map) open the daily bonus
    kTakeDailyBonus = 8,    // (map) take the first day
    kCloseDailyBonus = 9,   // (map) the window closes by itself
    kOpenTheGifts = 10,     // (map, then garage) go to the garage, which opens on the waiting box
    kOpenTheChest = 11,     // (garage) open it
    kTakeTheGift = 12,      // (garage) take what it held
    kLeaveWithTheGift = 13, // (garage) leave
    kSecondStage = 14,      // (map) tap the first level again
    kNewGadget = 15,        // (map) play the second stage; then the new gadget is announced
    kGadgetAnnounced = 16,  // (map) the announcement has ended
    kTuning = 17,           // (map, then garage) go to the garage and open the tuning
    kEquipment = 18,        // (garage) open the equipment
    kSelectGadget = 19,     // (garage) pick the gadget
    kBuyGadget = 20,        // (garage) buy it
    kFitGadget = 21,        // (garage) fit it
    kExitGarage = 22,       // (garage) leave for the map
};

// The gadget that the tutorial announces and has the player buy and fit.
inline constexpr int kGadget = 6;

// Whether the saved step has reached the end of the tutorial; readers of the tutorial outside its scenes ask this.
inline bool IsOver() {
    return Progress::game().Tutorial_StateID >= GameConstants::instance().TutorialStateMax;
}

// Puts the saved step at the end of the tutorial, as the skip on the first level does. The run's copy is left for the
// map to follow.
void SkipToTheEnd(Progress::Game& game);

// The same for the run's copy too, for a start that comes by neither the splash nor the map's own start.
void SkipToTheEndInThisRun(Progress::Game& game);

} // namespace gm::tutorial
