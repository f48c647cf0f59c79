// Each menu scene has a tune of its own, which stops when the player leaves it.

#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "gameplay/map/map_test.h"

namespace gm {
namespace {

class SceneMusic : public MapTest {};

TEST_F(SceneMusic, TheMapAndTheGarageEachPlayTheirOwnTune) {
    OpenMap();
    EXPECT_TRUE(Sound::IsPlaying(sounds::kMusicMap));
    EXPECT_FALSE(Sound::IsPlaying(sounds::kMusicGarage));

    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
    RunSeconds(2);
    EXPECT_TRUE(Sound::IsPlaying(sounds::kMusicGarage));
    EXPECT_FALSE(Sound::IsPlaying(sounds::kMusicMap));
}

} // namespace
} // namespace gm
