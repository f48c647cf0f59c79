// The map's and the garage's steps: where a start resumes, what each start sets up, and how a step goes on.

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "gameplay/tutorial/tutorial_step_records.h"
#include "support/game_test.h"

namespace gm {
namespace {

// Two counters hold the tutorial's step: the saved one and the copy of the running game. The tests
// set both by hand, then either call a map start's sync directly or place a step machine in the
// scene and feed it presses, and read back which counter moved.
class StepMachineTest : public GameTest {
protected:
    // The wiring runs while the node is built, so the step list and its buttons are in place
    // before the three frames in which the machine starts. A button that the wiring captures must
    // therefore exist before this call.
    template <class Kind>
    Kind& Place(std::function<void(Kind&)> wire) {
        Node& root = Template("tutorial", [wire](Node& node) { wire(node.Add<Kind>()); }).Instantiate();
        RunFrames(3);
        return *root.Get<Kind>();
    }

    static Button& AddButton() {
        return Template("button", [](Node& node) { node.Add<Button>(); }).Instantiate().Get<Button>().operator*();
    }

    // Both accessors return references, so a test can assign through them, or set the two at once
    // in a chain.
    static int& Saved() { return Progress::game().Tutorial_StateID; }
    static int& Copy() { return Game::Instance().Tutorial_StateID; }
};

TEST_F(StepMachineTest, TheMapStartResumesFromTheFurthestStep) {
    struct Case {
        int saved, copy, savedAfter, copyAfter;
    };
    const int last = GameConstants::instance().TutorialStateMax;
    // A copy of -1 takes the saved step, and a copy further on, 9 against 5, is written to the
    // save. A save already at the last step stays there and leaves the copy at 1, so the returned
    // value is the saved step and not always the copy.
    const Case cases[] = {{5, -1, 5, 5}, {5, 9, 9, 9}, {last, 1, last, 1}, {12, 12, 12, 12}};
    for (const Case& c : cases) {
        Saved() = c.saved;
        Copy() = c.copy;
        EXPECT_EQ(Tutorial_Map::SyncStep(), c.savedAfter);
        EXPECT_EQ(Saved(), c.savedAfter);
        EXPECT_EQ(Copy(), c.copyAfter) << c.saved << " / " << c.copy;
    }
}

TEST_F(StepMachineTest, TheMapStartSetsUpItsStep) {
    Progress::Game& game = Progress::game();
    // The values differ from what the start at step 7 leaves behind, so that each reset below
    // shows.
    game.Currency = 20;
    game.GiftBoxes.StoredValue().push_back(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    game.DaysCollected_DailyBonus = 3;
    Saved() = 7;
    Copy() = -1;
    Tutorial_Map::SyncStep();
    EXPECT_TRUE(game.GiftBoxes.empty());
    EXPECT_EQ(game.DaysCollected_DailyBonus, 0);
    EXPECT_EQ(game.DailyBonusArrs_Indexes.begin()->LastIndexCollectedBonus, -1);

    // The gadget is put into the car's first slot so that the start at step 15 has something to
    // take out. The balance of 20 comes out as 100, while the 500 of the next test is not cut
    // down: the start tops up a low balance.
    auto& car = *Progress::cars().GetCarInfo(0);
    car.GetGadgets().begin()->Gadget_ID = 6;
    Saved() = Copy() = 15;
    Tutorial_Map::SyncStep();
    EXPECT_EQ(car.GetGadgets().begin()->Gadget_ID, 0);
    EXPECT_EQ(game.Currency, 100);
    if (const auto* gadget = Progress::gadgets().GetGadget(6))
        EXPECT_FALSE(gadget->Buyed);
}

// The gadget's step takes the gadget back to sell it with the player; one who bought it already keeps what it cost,
// once, however often the map starts at that step.
TEST_F(StepMachineTest, AGadgetBoughtBeforeItsStepIsPaidBack) {
    Progress::Game& game = Progress::game();
    auto* gadget = Progress::gadgets().GetGadget(6);
    const auto* item = Gadgets_Config::Instance().GetGadgetByID(6);
    ASSERT_TRUE(gadget && item && item->GetUpgradeByLevel(0));
    const int price = item->GetUpgradeByLevel(0)->Ruby;
    // With a price of zero, a refund could not be told from none.
    ASSERT_GT(price, 0);
    game.Currency = 500;
    gadget->Buyed = true;
    // The first start clears the purchase and pays the price back. The second finds nothing
    // bought, so the balance stays at 500 plus one price, not two.
    for (int start = 0; start < 2; ++start) {
        Saved() = Copy() = 15;
        Tutorial_Map::SyncStep();
        EXPECT_FALSE(gadget->Buyed);
        EXPECT_EQ(game.Currency, 500 + price) << "start " << start;
    }
}

// The step is saved at the gift's own start; a relaunch after the take goes on to the garage with the gift kept. The
// start-up hands the saved step to the run's copy, so the map never sees a copy of -1 after a relaunch.
class TutorialRelaunchTest : public SavedGameTest {};

TEST_F(TutorialRelaunchTest, AGiftTakenBeforeARelaunchIsNotOfferedAgain) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kDailyBonus;
    // The sync comes before the take, so that the step's setup is done by the time the bonus is
    // collected.
    Tutorial_Map::SyncStep();
    DailyBonusRules::CheckDailyBonus();
    ASSERT_TRUE(DailyBonusRules::TakeDailyBonus_Successfully());
    RestartGame();
    EXPECT_EQ(Game::Instance().Tutorial_StateID, tutorial::kCloseDailyBonus);
    // This second sync must not repeat the reset of the collected days, which would bring the
    // count back to 0 and offer the gift again.
    EXPECT_EQ(Tutorial_Map::SyncStep(), 9);
    EXPECT_EQ(Progress::game().DaysCollected_DailyBonus, 1) << "the take is kept, not set up again";
    EXPECT_FALSE(DailyBonusRules::IsCurrentDayCanGet());
}

TEST_F(StepMachineTest, AMapStepGoesOnAtItsButtonOrItsLevelOnly) {
    Button& garage = AddButton();
    Saved() = Copy() = 5;
    auto& map = Place<Tutorial_Map>([&garage](Tutorial_Map& rules) {
        rules.States = MapTutorialSteps();
        // The list holds the map's own steps only, so an index is not the step less one: entry 0
        // is step 1, but entry 1 is the one that answers at step 5.
        rules.States[0].ButToNext = garage; // step 1
        rules.States[1].LevelToNext = {1, 1};
    });
    EXPECT_EQ(map.CurrentStateID(), 5);
    // The pack matches and the level does not, so both must match for the step to go on.
    map.OnLevelPress(1, 2);
    EXPECT_EQ(map.CurrentStateID(), 5) << "another level";
    map.OnLevelPress(1, 1);
    EXPECT_EQ(map.CurrentStateID(), 6);
    EXPECT_EQ(Copy(), 6);
    // The next map start would find the copy at 6 ahead of the saved 5 and store it, as in the
    // resume cases above.
    EXPECT_EQ(Saved(), 5) << "only a map start stores the step";
}

TEST_F(StepMachineTest, AButtonAdvancesOnce) {
    Button& garage = AddButton();
    Saved() = Copy() = 1;
    auto& map = Place<Tutorial_Map>([&garage](Tutorial_Map& rules) {
        rules.States = MapTutorialSteps();
        rules.States[0].ButToNext = garage;
    });
    garage.OnClick.Fire();
    // By now the machine is at step 2, and a button wired to step 1 must not move it again.
    garage.OnClick.Fire();
    EXPECT_EQ(map.CurrentStateID(), 2);
}

// The developers' key moves the tutorial only where cheats are open.
TEST_F(StepMachineTest, QJumpsOnlyWithCheats) {
    Copy() = 2;
    auto& garage = Place<Tutorial_Garage>([](Tutorial_Garage& rules) { rules.States = GarageTutorialSteps(); });
    Input::InjectKey(Key::Q, true);
    RunFrames(2);
    // The key is released and frames run, so that the second injection below counts as a new press
    // and not as one still held.
    Input::InjectKey(Key::Q, false);
    RunFrames(2);
    EXPECT_EQ(garage.CurrentStateID(), 2);
    EXPECT_EQ(Copy(), 2);

    // The tap count is the only thing changed between the two presses, so it alone decides whether
    // the key jumps.
    Game::Instance().countDebugLockTaps = 1000;
    Input::InjectKey(Key::Q, true);
    RunFrames(2);
    Input::InjectKey(Key::Q, false);
    RunFrames(2);
    EXPECT_EQ(garage.CurrentStateID(), garage.stateStartForTest);
}

TEST_F(StepMachineTest, TheCardsTutorialEndsOnItsLastStepOnce) {
    Button& next = AddButton();
    auto& cards = Place<Tutorial_Garage_Cards>([&next](Tutorial_Garage_Cards& rules) {
        rules.States = CardsTutorialSteps();
        rules.States[0].ButToNext = next;
    });
    // The cards' steps wait for this call, and the saved flag is set as soon as it returns, before
    // the player has pressed anything.
    cards.StartCardsTutorial();
    EXPECT_TRUE(Progress::game().Tutorial_CardsUpgrades_Compleate);
    RunFrames(3);
    EXPECT_TRUE(*Game::isActiveTutorial_CardsUpgrades);
    next.OnClick.Fire();
    // The frames are run one at a time to pin the moment at which the active flag drops: still set
    // after the first, cleared after the second.
    RunFrames(1);
    EXPECT_TRUE(*Game::isActiveTutorial_CardsUpgrades) << "one frame after its last step shows";
    RunFrames(1);
    EXPECT_FALSE(*Game::isActiveTutorial_CardsUpgrades) << "two frames after its last step shows";
}

} // namespace
} // namespace gm
