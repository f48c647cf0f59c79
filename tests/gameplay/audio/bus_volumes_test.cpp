#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/bus_volumes.h"
#include "support/engine_test.h"
#include "support/sound_capture.h"

namespace gm {
namespace {

// The sound slider and switch, heard in the mix: effects and the interface follow them, the music does not.
class BusVolumesTest : public EngineTest {
protected:
    BusVolumesTest() {
        Sound::SetBank(GameSounds());
        SoundSystem::Current().BeginCapture();
    }

    // A jingle of the interface over a loop of the effects.
    double Heard(bool withInterface) {
        if (withInterface)
            Sound::PlayOneShot(sounds::kUiNotice, {});
        return Listen(*this, 0.3f, 0.1f).Level();
    }
};

TEST_F(BusVolumesTest, TheSoundSliderScalesEffectsAndInterfaceAndItsSwitchMutesThem) {
    Node::Create("water").Add<SoundEmitter>(std::string(sounds::kTrapWater));
    RunSeconds(0.5f);
    const double effects = Heard(false);
    ASSERT_GT(effects, 0.01);
    const double both = Heard(true);
    EXPECT_GT(both, 1.1 * effects) << "the interface adds to it";

    BusVolumes::SetSoundVolume(0.5f);
    EXPECT_NEAR(Heard(false) / effects, 0.5, 0.08);
    BusVolumes::SetMusicVolume(0);
    BusVolumes::SetMusicOn(false);
    EXPECT_NEAR(Heard(false) / effects, 0.5, 0.08) << "the music's settings leave effects alone";

    BusVolumes::SetSoundOn(false);
    EXPECT_LT(Heard(true), kSilence);
    BusVolumes::SetSoundOn(true);
    EXPECT_NEAR(Heard(false) / effects, 0.5, 0.08) << "the volume outlives the mute";
}

} // namespace
} // namespace gm
