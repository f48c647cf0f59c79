// What the menus sound like: each scene's own tune, and the planet's answer to a tap on a level.

#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "gameplay/map/map_test.h"

namespace gm {
namespace {

class MenuSounds : public MapTest {};

TEST_F(MenuSounds, TheMapAndTheGarageEachPlayTheirOwnTune) {
    OpenMap();
    EXPECT_TRUE(Sound::IsPlaying(sounds::kMusicMap));
    EXPECT_FALSE(Sound::IsPlaying(sounds::kMusicGarage));

    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
    RunSeconds(2);
    EXPECT_TRUE(Sound::IsPlaying(sounds::kMusicGarage));
    EXPECT_FALSE(Sound::IsPlaying(sounds::kMusicMap));
}

// The briefing comes in with a pop; a level that is still shut adds a clank.
TEST_F(MenuSounds, ALevelTappedIsHeardAndALockedOneClanks) {
    OpenMap();
    map().OnLevelPress(1, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapSelect), 1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapLocked), 0);

    ui().Brieffing->Close();
    RunSeconds(1);
    map().OnLevelPress(1, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapSelect), 2);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapLocked), 1);
}

} // namespace
} // namespace gm
