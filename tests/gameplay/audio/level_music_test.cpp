/*
 * Runs the level's music in a small hand-built level and reads back the intensity of its two
 * tunes, or the loudness of the captured mix. StartLevel sets the pack, builds the music and hands
 * it a generator, an enemy and a player that stay switched off. From then on a test steers the
 * tune by moving or destroying that one enemy and letting time run. Intensity reads the outcome,
 * from 0 when calm to 1 at the full rise.
 */
#include "gameplay/audio/level_music.h"

#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_objects.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/bus_volumes.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/progress_levels.h"
#include "support/engine_test.h"
#include "support/sound_capture.h"

namespace gm {
namespace {

class LevelMusicTest : public EngineTest {
protected:
    LevelMusicTest() { Sound::SetBank(GameSounds()); }

    // The music asks only where a car is, so these never wake.
    template <class T>
    static T& Parked() {
        // The node is switched off before the component goes on, since adding it to an active node
        // could wake it.
        Node& node = Node::Create("car");
        node.SetActive(false);
        return node.Add<T>();
    }

    // The pack is written before the music is built, so whichever step reads it finds the right
    // one. The generator sleeps, so its list is filled by hand. At 50 units the enemy starts out
    // of range.
    void StartLevel(int pack) {
        Progress::levels().LastLoad_Pack = pack;
        Node& level = Node::Create("level");
        _music = sounds::AddLevelMusic(level);
        _enemy = Parked<Car_Enemy>().node();
        _enemy->SetPosition({50, 0, 0});
        auto& generator = Parked<EnemyGenerator>();
        generator.GetAllEnemies().push_back(_enemy->Get<Car_Enemy>());
        _music->Init(generator, Parked<Car_Player>());
    }

    static float Intensity(const SoundEmitter& tune) { return tune.Parameter(tune.FindParameter("enemyCount")); }

    Ref<Music_DistToEnemy> _music;
    Ref<Node> _enemy;
};

TEST_F(LevelMusicTest, ThePackChoosesTheTuneThatPlaysAndRises) {
    struct Case {
        int Pack;
        bool PlaysA, PlaysB;
    };
    for (const Case& expected : {Case{0, true, false}, {1, true, false}, {2, false, true}, {3, false, false}}) {
        SCOPED_TRACE(expected.Pack);
        StartLevel(expected.Pack);
        _enemy->SetPosition({});
        RunSeconds(2);
        EXPECT_EQ(Sound::IsPlaying(sounds::kMusicLevelA), expected.PlaysA);
        EXPECT_EQ(Sound::IsPlaying(sounds::kMusicLevelB), expected.PlaysB);
        EXPECT_EQ(Intensity(*_music->Music_LocA), expected.PlaysA ? 1 : 0);
        EXPECT_EQ(Intensity(*_music->Music_LocB), expected.PlaysB ? 1 : 0);
        // Sound::IsPlaying asks by path and not by node, so music left over from one pack could
        // answer for the next.
        _music->node().DestroyNow();
    }
}

TEST_F(LevelMusicTest, ItRisesForANearEnemyHoldsThreeSecondsAndFalls) {
    StartLevel(1);
    const SoundEmitter& tune = *_music->Music_LocA;
    // The range ends between 10, which counts as near, and 10.1, which does not.
    _enemy->SetPosition({10.1f, 0, 0});
    RunSeconds(1.1f);
    EXPECT_EQ(Intensity(tune), 0);
    _enemy->SetPosition({10, 0, 0});
    RunSeconds(0.6f); // seen by the check at 1.2 s
    EXPECT_NEAR(Intensity(tune), 0.5f, 0.06f);

    // An enemy that comes back during the hold cancels the fall.
    RunSeconds(1);
    // The clock stands at 2.7 s here. A hold that was not cancelled would end soon after 5.7 s,
    // and the tune would be falling by 7.1 s, when it is read as full.
    _enemy->SetPosition({50, 0, 0});
    RunSeconds(2);
    _enemy->SetPosition({});
    RunSeconds(2.4f);
    EXPECT_EQ(Intensity(tune), 1);

    _enemy->DestroyNow(); // seen by the check at 7.2 s
    RunSeconds(3);
    EXPECT_EQ(Intensity(tune), 1);
    RunSeconds(0.85f);
    EXPECT_NEAR(Intensity(tune), 0.5f, 0.06f);
    RunSeconds(1);
    EXPECT_EQ(Intensity(tune), 0);
}

TEST_F(LevelMusicTest, TheCombatLayerAndTheSettingsAreHeardInTheMix) {
    SoundSystem::Current().BeginCapture();
    StartLevel(1);
    const double calm = Listen(*this, 1, 0.6f).Level();
    _enemy->SetPosition({});
    const double fight = Listen(*this, 1, 1.4f).Level();
    EXPECT_GT(calm, 0.03);
    EXPECT_GT(fight, 1.25 * calm);

    // The effects are muted first and stay muted, so the quarter level measured at the end shows
    // that the music does not depend on the sound settings.
    BusVolumes::SetSoundOn(false);
    BusVolumes::SetSoundVolume(0);
    BusVolumes::SetMusicOn(false);
    EXPECT_LT(Listen(*this).Level(), kSilence);
    BusVolumes::SetMusicOn(true);
    BusVolumes::SetMusicVolume(0.25f);
    EXPECT_NEAR(Listen(*this, 1).Level() / fight, 0.25, 0.08);
}

} // namespace
} // namespace gm
