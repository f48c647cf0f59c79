// The launch pad played by pointer: a found part is installed, a missing one is looked for on the map, and with
// nothing chosen nothing can be installed.

#include "engine/animation/animator.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/launch_pad/launch_pad.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_center.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"
#include "lab/driver/player.h"
#include "platform/achievements.h"
#include "support/game_test.h"

namespace gm {
namespace {

class LaunchPad : public GameTest {
protected:
    LaunchPad() { GameCenter::Init(); } // as the start of the game does, so that achievements are kept
    void Open() {
        Game::LoadScene(Game::Scenes::launchPad_v1, Game::GameState::LaunchPad);
        ASSERT_TRUE(RunUntil([] { return bool(LaunchPad_Controller::IfAny()); }));
        RunSeconds(1);
    }
    static Progress::Game::RocketPart& part(int id) { return *Progress::game().GetRocketPart(id); }
    static LaunchPad_Controller& pad() { return *LaunchPad_Controller::IfAny(); }
    static bool Spaceman() {
        const auto entries = Achievements::Entries();
        return std::ranges::any_of(
            entries, [](const Achievements::Entry& entry) { return entry.What.Title == "Spaceman" && entry.Unlocked; });
    }

    Player person{*this};
};

TEST_F(LaunchPad, TheFirstWaitingPartIsChosenAndInstalledByItsButton) {
    part(3).IsFound = true;
    part(1).IsFound = true;
    Open();
    EXPECT_EQ(pad().UI->Display->Info->Shown(), 1) << "the first found part in the schematic's order";
    person.Tap("INSTALL");
    RunSeconds(0.5f);
    EXPECT_TRUE(part(1).IsInstalled);
    EXPECT_FALSE(part(3).IsInstalled);
    EXPECT_FALSE(person.CanPress("INSTALL")) << "an installed part offers nothing";
    EXPECT_FALSE(Spaceman()) << "not while parts are missing";

    // Every other part, once found, goes on the same way, and the rocket stands whole.
    for (auto& each : Progress::game().RocketParts)
        each.IsFound = true;
    for (const auto& each : Progress::game().RocketParts) {
        if (each.IsInstalled)
            continue;
        person.Tap("part_" + std::to_string(each.ID));
        RunSeconds(0.3f);
        person.Tap("INSTALL");
        RunSeconds(0.3f);
    }
    EXPECT_TRUE(Progress::game().IsRocketWasRestored());
    EXPECT_TRUE(Spaceman()) << "the last part in place";
}

TEST_F(LaunchPad, AMissingPartIsLookedForOnTheMap) {
    part(1).IsFound = part(1).IsInstalled = true; // the part from the cinematic, which lies on no level
    Open();
    EXPECT_EQ(pad().UI->Display->Info->Shown(), 2) << "with none waiting, the first part not found";
    EXPECT_FALSE(person.CanPress("INSTALL"));
    person.Tap("FIND");
    EXPECT_EQ(Game::Instance().openAfterLoadScene_Map, Game::OpenAfterLoadMap::RotateToLevelAndShowBrieffing);
    EXPECT_GT(Game::Instance().openAfterLoadScene_Map_Pack, 0);
    EXPECT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Map), 20));
}

TEST_F(LaunchPad, WithEveryPartInstalledNothingIsChosenAndNothingCanBeInstalled) {
    for (auto& each : Progress::game().RocketParts) {
        each.IsFound = true;
        each.IsInstalled = true;
    }
    Open();
    EXPECT_EQ(pad().UI->Display->Info->Shown(), 0);
    EXPECT_FALSE(person.CanPress("INSTALL"));
    EXPECT_FALSE(person.CanPress("FIND"));
    pad().UI->Display->Info->InstallPress(); // a press that still came reads no part
    pad().UI->Display->Info->FindPress();
    RunSeconds(0.3f);
    EXPECT_EQ(*Game::currentState, Game::GameState::LaunchPad);
}

// A reward closing on the launch pad starts its interface again: the chosen view stays, and the sections still answer.
TEST_F(LaunchPad, StartingTheInterfaceAgainKeepsTheViewAndTheSections) {
    part(2).IsFound = true;
    Open();
    LaunchPad_UI_Controller& ui = *pad().UI;
    person.Tap("CONTROL ROOM");
    RunSeconds(0.3f);
    ui.Init();
    RunSeconds(0.3f);
    EXPECT_TRUE(ui.LaunchControlls->ShowAnimator->GetBool(garage_anim::kIsOn));
    EXPECT_FALSE(ui.Display->ShowAnimator->GetBool(garage_anim::kIsOn)) << "the display stays away in the control room";
    EXPECT_TRUE(pad().Platform->CameraAnimator->GetBool(garage_anim::kIsLaunch));

    person.Tap("SPACE SHIP");
    RunSeconds(0.3f);
    EXPECT_EQ(ui.Display->Info->Shown(), 2);
    person.Tap("part_4");
    EXPECT_EQ(ui.Display->Info->Shown(), 4);
}

TEST_F(LaunchPad, TheShopAndTheVipLooksAreTheScenesOwn) {
    Open();
    const LaunchPad_UI_Controller& ui = *pad().UI;
    ASSERT_TRUE(ui.PremiumShop);
    EXPECT_TRUE(ui.PremiumShop->node().IsActive());
    EXPECT_EQ(ui.vIP_VisualManager, UI_VIP_VisualManager::Instance());
}

} // namespace
} // namespace gm
