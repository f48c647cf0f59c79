// The radio that a level file places plays where it stands, and drowns in static now and then.

#include "content/sounds/sound_paths.h"
#include "engine/scene/find.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/radio_sound_interference.h"
#include "gameplay/game/game.h"
#include "support/game_test.h"

namespace gm {
namespace {

TEST_F(GameTest, TheDinersRadioPlaysInTheFirstLevel) {
    Game::LoadLevel(1, 1);
    ASSERT_TRUE(RunUntilScene("1_1", 20));
    const Ref<RadioSoundInterference> radio = FindComponent<RadioSoundInterference>();
    ASSERT_TRUE(radio);
    const SoundEmitter& tune = *radio->studioEventEmitter;
    ASSERT_TRUE(RunUntil([] { return Sound::IsPlaying(sounds::kRadio); }, 2));
    EXPECT_TRUE(RunUntil([&] { return tune.Parameter(tune.FindParameter("inteference_lvl")) > 0; }, 6));
}

} // namespace
} // namespace gm
