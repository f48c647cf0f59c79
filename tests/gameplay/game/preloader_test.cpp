/*
 * Reads the loading screen's caption for different destinations. The helper writes the pack and
 * level into the progress, loads the screen with a state and joins the texts it finds, so the
 * screen's choice between level, boss and tutorial can be compared as one string.
 */
#include "gameplay/game/preloader.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/save/progress_levels.h"
#include "support/game_test.h"

namespace gm {
namespace {

using State = Game::GameState;

class LoadingScreen : public GameTest {
protected:
    // The caption, and the location if that is shown.
    std::string Announcement(State state, int pack = 0, int level = 0) {
        // Set before the scene loads, because the screen takes the level to announce from the
        // progress as it starts.
        Progress::levels().LastLoad_Pack = pack;
        Progress::levels().LastLoad_Level = level;
        Game::LoadScene("Preloader", state);
        RunFrames();
        const Ref<Preloader> screen = FindComponent<Preloader>();
        EXPECT_EQ(screen->PlaceHolder->ChildCount(), 1);
        return screen->LevelText->Text() + (screen->LocationText->IsLive() ? " / " + screen->LocationText->Text() : "");
    }
};

TEST_F(LoadingScreen, NamesTheDestination) {
    EXPECT_EQ(Announcement(State::Garage), "GARAGE");
    EXPECT_EQ(Announcement(State::LaunchPad), "LAUNCHPAD");
    EXPECT_EQ(Announcement(State::Lobby), "MAP");
    EXPECT_EQ(Announcement(State::Level, 0, 0), "TUTORIAL");

    auto& pack = LevelsConfig::Instance().Packs[1];
    // Makes the second stage of level 3 a boss fight. While the current stage is still the first,
    // the caption stays "LEVEL A3", with A for pack 1.
    auto& secondStage = pack.Levels[2].Stages[1].Missions[0];
    secondStage.MissionType = Missions_Level::Type::BossKilled;
    secondStage.BossType = EnemiesConfig::Instance().enemiesData[0].type;
    EXPECT_EQ(Announcement(State::Level, 1, 3), "LEVEL A3 / " + Localize(pack.Name));

    // Stages count from 0, so 1 is the boss stage and the boss's name replaces the level's number.
    Progress::levels().GetLevel(1, 3)->StageCurrent = 1;
    EXPECT_EQ(Announcement(State::Level, 1, 3),
              "BOSS LEVEL " + Localize(EnemiesConfig::Instance().enemiesData[0].name) + " / " + Localize(pack.Name));
}

} // namespace
} // namespace gm
