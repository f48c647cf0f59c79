/*
 * Checks the game's audio calls against the real bank of sounds: starting, refusing, pausing,
 * looping and stopping. Play's result has three forms: the sound's name when it starts, an empty
 * string for a name not listed, and nothing when it is refused. Several changes show only after
 * frames have run, which is why the tests run some before they look.
 */
#include "gameplay/audio/resource_audio/audio_manager.h"

#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_paths.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/sound/sound.h"
#include "gameplay/audio/resource_audio/audio_manager_example.h"
#include "support/engine_test.h"
#include "support/sound_capture.h"

namespace gm {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() { Sound::SetBank(GameSounds()); }
};

TEST_F(AudioManagerTest, ASoundOverlapsItselfOnlyWhenAllowedAndIsForgottenWhenItEnds) {
    // The folder and the ending are dropped, so the path and the bare "honk" mean the same sound,
    // and the next two calls are refused while it plays. The example's call may overlap it, which
    // makes two plays in all.
    EXPECT_EQ(Audio::Play("some/folder/honk.wav"), "honk");
    EXPECT_EQ(Audio::Play("honk"), std::nullopt);
    EXPECT_EQ(Audio::PlayAsync("honk"), std::nullopt);
    EXPECT_EQ(AudioManagerExample::PlayAsync("honk"), "honk");
    EXPECT_EQ(Sound::TimesPlayed(sounds::kClipHonk), 2);
    RunSeconds(0.5f);
    EXPECT_FALSE(Audio::IsSoundPlaying("honk"));
    EXPECT_EQ(Audio::Play("honk"), "honk");
}

TEST_F(AudioManagerTest, NothingPlaysForAnUnlistedNameAnEmptyDrawOrWithSoundOff) {
    EXPECT_EQ(Audio::Play("trumpet"), "");
    EXPECT_EQ(Audio::PlayRandom({}), std::nullopt);
    EXPECT_EQ(Audio::PlayAsyncRandom({}), std::nullopt);
    Audio::PlayBackgroundMusicRandom({});
    Audio::Play("chime", 1, true);
    // Switching sound off also ends the chime already playing, within the frames run below.
    Audio::SetSoundEnabled(false);
    EXPECT_EQ(Audio::Play("honk"), std::nullopt);
    RunFrames(3);
    EXPECT_FALSE(Audio::IsSoundPlaying("chime"));
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, APausedSoundIsKeptSilentAndGoesOnWhereItWas) {
    // Capturing starts before the sound, since the test judges the pause by the level it hears.
    SoundSystem::Current().BeginCapture();
    Audio::Play("tune");
    RunSeconds(1);
    Audio::Pause();
    // Pausing is not immediate: the state still reads as not paused here and changes while the
    // frames in Listen run. A paused sound makes no noise but still counts as playing.
    EXPECT_FALSE(Audio::paused());
    EXPECT_LT(Listen(*this, 2).Level(), kSilence);
    EXPECT_TRUE(Audio::paused() && Audio::IsSoundPlaying("tune"));
    Audio::Resume();
    EXPECT_GT(Listen(*this).Level(), 0.01);
    RunSeconds(1.2f);
    EXPECT_FALSE(Audio::IsSoundPlaying("tune"));
}

TEST_F(AudioManagerTest, BackgroundMusicWaitsWhileMusicIsOffAndThenLoops) {
    Audio::SetMusicEnabled(false);
    // Asked for while music is off, the tune is remembered and starts once music is allowed.
    Audio::PlayBackgroundMusic("tune");
    RunFrames(2);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    Audio::SetMusicEnabled(true);
    // Longer than one pass of the tune, so music that still plays has begun again.
    RunSeconds(5);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    Audio::StopBackgroundMusic();
    RunFrames(2);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, ThePanelsFirstButtonPlaysAListedClipAndThenStopsIt) {
    auto& panel = Node::Create("panel").Add<AudioManagerExample>();
    const auto pressFirstButton = [&] {
        RunFrames(2);
        // The panel needs frames before the tap to be there, and more after it to act. The place
        // is 50 from the left and 50 below the top, as y counts from the bottom.
        Input::InjectTap({50, Screen::Height() - 50.f});
        RunFrames(7);
    };
    pressFirstButton();
    // A copy, so that the second check asks about the clip that was started even if the panel's id
    // changes.
    const std::string playing = panel.id;
    EXPECT_TRUE(Audio::IsSoundPlaying(playing));
    pressFirstButton();
    EXPECT_FALSE(Audio::IsSoundPlaying(playing));
}

} // namespace
} // namespace gm
