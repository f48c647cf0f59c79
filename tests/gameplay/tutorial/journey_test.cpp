// A new player's whole tutorial from an empty data folder, by taps and keys alone: the consent, the first level, and
// every step of the map and the garage up to the tutorial's end. The player only looks at the screen and at which step
// the game is on, and does what that step asks.

#include <set>

#include "app/launch.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/tutorial/first_level_driver.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/driver/autopilot.h"
#include "support/game_test.h"

namespace gm {
namespace {

using namespace tutorial;

enum class Way { Played, RestartedAtEachStep, FilmsSkipped, TutorialSkipped };

class TutorialJourney : public SavedGameTest, public testing::WithParamInterface<Way> {
protected:
    void Launch() {
        Restart();
        InstallGame();
        LaunchGame();
    }

    static int Step() { return Game::Instance().Tutorial_StateID; }
    static int Saved() { return Progress::game().Tutorial_StateID; }
    // The running copy of the step, which the scenes advance before the save hears of it.
    static bool IsPastTheEnd() { return Step() >= GameConstants::instance().TutorialStateMax; }
    static bool IsOver() { return Saved() >= GameConstants::instance().TutorialStateMax && Scenes::IsLoaded("map_v2"); }

    // One thing that the screen and the step ask for; false when there is nothing to do yet.
    bool Act() {
        if (Scenes::IsLoaded("0_0"))
            return PlayFirstLevel();
        if (Level_Controller::Instance())
            return PlayStage();
        if (Scenes::IsLoaded("gator_ufo_cinematic"))
            return GetParam() == Way::FilmsSkipped && TapAny({"CinematicSkip_But", "SKIP"});
        if (Scenes::IsLoaded("garage_v5") && Garage_Controller::Instance())
            return ActInGarage();
        if (Scenes::IsLoaded("map_v2") && Map_Controller::Instance())
            return ActOnMap();
        return TapAny({"YES"}); // the consent
    }

    bool PlayFirstLevel() {
        if (!RunUntil([] { return Level_Controller::Instance() && Level_Controller::Instance()->Player; }, 20))
            return false;
        FirstLevelDriver driver(*this, person);
        const Way way = GetParam();
        EXPECT_TRUE(driver.PlayToTheEnd(way == Way::TutorialSkipped, way == Way::FilmsSkipped));
        return RunUntil([this] { return TapAny({"TakeReward_But"}); }, 30);
    }

    bool PlayStage() {
        lab::Autopilot pilot(*this);
        const lab::Autopilot::Outcome outcome = pilot.Play();
        EXPECT_TRUE(outcome.IsWon) << outcome.Trouble;
        return outcome.HasLeft;
    }

    bool ActOnMap() {
        switch (Step()) {
        case kCheckGarage:
        case kCloseDailyBonus:
        case kLeaveWithTheGift: // resumed here once the gift is opened: the map shows nothing, and the garage goes on
        case kGadgetAnnounced: return TapAny({"GARAGE_open"});
        case kFirstStage:
        case kSecondStage: return TapLevel(1, 1);
        case kStartFirstStage: return Play();
        case kDailyBonus: return TapAny({"DAILY_open"});
        case kTakeDailyBonus: return TapAny({"Day_1", "day_1", "DAY 1"});
        case kNewGadget: return IsBeforeSecondStage() && (Play() || TapLevel(1, 1));
        // The stars of the last stage count once the map has started: the kidnapping comes at the next visit.
        default: return IsPastTheEnd() && TapAny({"GARAGE_open"});
        }
    }

    bool ActInGarage() {
        // The cards' own short tutorial comes in between when the gifts bring cards enough: tap on, and upgrade.
        if (TapAny({"cards_tutorial_next"})) {
            RunSeconds(0.5f);
            EXPECT_TRUE(TapAny({"upgrade_cards"})) << "the cards tutorial points at the cards' upgrade";
            return true;
        }
        switch (Step()) {
        case kTuneYourCar:
        case kTuning: return TapAny({"categories/TUNING"});
        case kImproveYourCar: return TapAny({"upgrade_resources"});
        case kOpenTheGifts: return false; // the garage opens on the waiting box by itself, and that is the step done
        case kOpenTheChest: return TapAny({"btnOpen", "OPEN"});
        case kTakeTheGift: return TapAny({"TAKE"});
        case kEquipment: return TapAny({"upgrade/EQUIP"});
        case kSelectGadget: return TapAny({"gadgets_6"});
        // The pick brings the item's buttons into view, and the list holds still under them.
        case kBuyGadget: return TapAny({"GADGETS/info/column/buttons/BUY"});
        case kFitGadget: return TapAny({"GADGETS/info/column/buttons/FIT"});
        case kBackToTheMap:
        case kLeaveWithTheGift:
        case kExitGarage: return TapAny({"MAP"});
        default: return IsPastTheEnd() && TapAny({"MAP"});
        }
    }

    // The level takes a moment to come, and a person waits for it.
    bool Play() {
        if (!TapAny({"PlayLevel_But"}))
            return false;
        EXPECT_TRUE(RunUntil([] { return Level_Controller::Instance() != nullptr; }, 20)) << "play starts the level";
        return true;
    }

    // Afterwards the step waits for the new gadget's announcement to end by itself.
    static bool IsBeforeSecondStage() { return Progress::levels().GetLevel(1, 1)->StageCurrent == 1; }

    bool TapLevel(int pack, int level) {
        const Ref<Map_Controller> map = Map_Controller::Instance();
        const Ref<Map_Level_Item> item =
            map ? map->GetCurrentPlanet()->GetLevel_ItemByPackAndLevel(pack, level) : nullptr;
        const Ref<Node> target = item ? item->node().FindChild(Map_ClickManager::kLevelTag) : nullptr;
        if (!target)
            return false;
        const Vec3 point = Camera::Main()->WorldToScreen(target->Position());
        person.TapAt({point.x, point.y});
        return true;
    }

    // A button that goes away under the finger, as the scene changes, is missed.
    bool TapAny(std::initializer_list<const char*> widgets) {
        for (const char* widget : widgets) {
            if (!person.CanPress(widget))
                continue;
            try {
                person.Tap(widget, 1);
            } catch (const std::exception&) {
                return false;
            }
            return true;
        }
        return false;
    }

    // Each step met on the way, in order.
    void Journey() {
        Launch();
        int lastStep = -1;
        constexpr int kFramesAtMost = 60 * 60 * 20, kIdleFramesAtMost = 60 * 40;
        for (int idle = 0, frames = 0; !IsOver() && idle < kIdleFramesAtMost && frames < kFramesAtMost; ++frames) {
            if (Step() != lastStep) {
                trail += fmt::format("{}{}", trail.empty() ? "" : " ", Step());
                lastStep = Step();
                // Once a step, since a relaunch goes back to the step that the map stored last.
                if (GetParam() == Way::RestartedAtEachStep && restartedAt.insert(Step()).second) {
                    RunSeconds(1);
                    Launch();
                    lastStep = -1;
                }
            }
            idle = Act() ? 0 : idle + 1;
            RunFrames();
        }
        ASSERT_TRUE(IsOver()) << "steps " << trail << " at " << Step() << ", saved " << Saved() << "\n"
                              << person.DescribeWidgets();
    }

    Player person{*this};
    std::string trail;
    std::set<int> restartedAt;
};

TEST_P(TutorialJourney, ReachesTheEnd) {
    Journey();
    if (GetParam() == Way::Played || GetParam() == Way::FilmsSkipped)
        EXPECT_EQ(trail, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23") << "each step once, in turn";
    const Progress::Game& game = Progress::game();
    EXPECT_TRUE(game.Tutorial_StartLevel_Compleate);
    EXPECT_EQ(game.isSkippedTutorial, GetParam() == Way::TutorialSkipped);
    if (GetParam() != Way::TutorialSkipped) {
        EXPECT_TRUE(game.Tutorial_Players_CinematicShowed)
            << "the friends are kidnapped once the tutorial is over, with " << game.Stars << " stars";
        const auto* gadget = Progress::gadgets().GetGadget(kGadget);
        EXPECT_TRUE(gadget && gadget->Buyed) << "the tutorial's gadget is bought on the way";
    }
}

std::string NameOf(const testing::TestParamInfo<Way>& info) {
    constexpr const char* kNames[] = {"Played", "RestartedAtEachStep", "FilmsSkipped", "TutorialSkipped"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, TutorialJourney,
                         testing::Values(Way::Played, Way::RestartedAtEachStep, Way::FilmsSkipped,
                                         Way::TutorialSkipped),
                         NameOf);

} // namespace
} // namespace gm
