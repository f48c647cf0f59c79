#include "gameplay/tutorial/tutorial_step_records.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

using namespace tutorial;

constexpr Vec2 kFirstLevel{1, 1};

Tutorial_Map::State MapStep(int id, std::string hint) {
    Tutorial_Map::State state;
    state.StateID = id;
    state.PanelName = std::move(hint);
    return state;
}

Tutorial_Map::State LevelStep(int id, std::string hint) {
    Tutorial_Map::State state = MapStep(id, std::move(hint));
    state.LevelToNext = kFirstLevel;
    state.ClickOnLevels_Enabled = true;
    return state;
}

Tutorial_Garage::State GarageStep(int id, std::string hint = {}) {
    Tutorial_Garage::State state;
    state.StateID = id;
    state.PanelName = std::move(hint);
    return state;
}

} // namespace

// The steps that a relaunch resumes at (1, 5, 7, 14 and 15) bring their own hints. There is no map step 13: the
// garage shows it.
std::vector<Tutorial_Map::State> MapTutorialSteps() {
    Tutorial_Map::State play = MapStep(kStartFirstStage, "");
    play.ClickOnLevels_Enabled = true;
    // Shown before and after the second stage: the level stays pressable, and only the pop-up's end goes on.
    Tutorial_Map::State gadget = MapStep(kNewGadget, "Tutorial/Map_NewGadget");
    gadget.ClickOnLevels_Enabled = true;
    gadget.NewContent_NextStage = true;
    return {MapStep(kCheckGarage, "Tutorial/Map_Garage"),
            LevelStep(kFirstStage, "Tutorial/Map_Level"),
            play,
            MapStep(kDailyBonus, "Tutorial/Map_DailyBonus"),
            MapStep(kTakeDailyBonus, ""),
            MapStep(kCloseDailyBonus, ""),
            MapStep(kOpenTheGifts, ""),
            LevelStep(kSecondStage, "Tutorial/Map_Level2"),
            gadget,
            MapStep(kGadgetAnnounced, "")};
}

// There is no garage step 1: the map shows it. The player comes at 10 from the daily bonus, and the gifts' tab goes on.
std::vector<Tutorial_Garage::State> GarageTutorialSteps() {
    Tutorial_Garage::State reward = GarageStep(kTakeTheGift);
    reward.Next_onGiftBoxEnd = true;
    Tutorial_Garage::State pick = GarageStep(kSelectGadget);
    pick.EquipmentPress = true;
    pick.ScrollOnEquipment_Enable = false;
    // The list holds still while the gadget's own buttons, brought into view by the pick, are pressed.
    Tutorial_Garage::State buy = GarageStep(kBuyGadget);
    buy.ScrollOnEquipment_Enable = false;
    Tutorial_Garage::State fit = GarageStep(kFitGadget);
    fit.ScrollOnEquipment_Enable = false;
    return {GarageStep(kTuneYourCar, "Tutorial/Garage_Tuning"),
            GarageStep(kImproveYourCar),
            GarageStep(kBackToTheMap),
            GarageStep(kOpenTheGifts, "Tutorial/Garage_GiftBox"),
            GarageStep(kOpenTheChest),
            reward,
            GarageStep(kLeaveWithTheGift),
            GarageStep(kTuning, "Tutorial/Garage_Equipment"),
            GarageStep(kEquipment),
            pick,
            buy,
            fit,
            GarageStep(kExitGarage)};
}

std::vector<TutorialState> CardsTutorialSteps() {
    return {{.StateID = 0, .PanelName = "Tutorial/Garage_Cards"}, {.StateID = 1}};
}

} // namespace gm
