/*
 * Checks the components that start, stop and shape sounds, each on a small object built for the
 * test. Build turns a builder function into a live node, the test then sends it contacts, events
 * or plain time, and the outcome is read from an emitter's parameter through ParameterOf or from
 * the Sound class by path. Many checks count frames, at 60 to the second, so the number and order
 * of the RunFrames calls are part of what is tested.
 */
#include "content/effects/effects.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_objects.h"
#include "engine/physics/physics.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/car_civil_sound.h"
#include "gameplay/audio/car_enemy_sound.h"
#include "gameplay/audio/car_sound.h"
#include "gameplay/audio/event_handler.h"
#include "gameplay/audio/radio_sound_interference.h"
#include "gameplay/audio/studio_event_emitter_controller.h"
#include "gameplay/audio/trap_saw_sound.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/on_collision_damage.h"
#include "support/engine_test.h"

namespace gm {
namespace {

using PlayerEvents = CarSoundEvents::PlayerEvents;
using EnemyEvents = CarSoundEvents::EnemyEvents;

class SoundComponentsTest : public EngineTest {
protected:
    // The test framework makes a new fixture for each test, so the bank is set again before any
    // emitter of that test exists.
    SoundComponentsTest() { Sound::SetBank(GameSounds()); }

    // The Template is a temporary that is gone when this returns, so the node it hands back must
    // not depend on it.
    static Node& Build(Builder build) { return Template("object", std::move(build)).Instantiate(); }

    // The emitter is looked up on the node itself, so the node must carry one.
    static float ParameterOf(const Node& node, std::string_view name) {
        const Ref<SoundEmitter> emitter = node.Get<SoundEmitter>();
        return emitter->Parameter(emitter->FindParameter(name));
    }
};

TEST_F(SoundComponentsTest, AFullRampTakesHalfASecondAndAShortOneAFrame) {
    Node& saw = Build([](Node& root) { sounds::AddCutterSound(root, sounds::kRamSaw); });
    auto& ramp = *saw.Get<StudioEventEmitterController>();
    ramp.StartChangingParamToVal(1);
    RunFrames(14);
    // The ramp keeps its own progress, so this write in the middle of it is overridden by the next
    // frame. Fifteen frames of a ramp of thirty give 15 / 30 = 0.5, not a value near 0.
    ramp.SetParamVal(0);
    RunFrames();
    EXPECT_NEAR(ParameterOf(saw, "is_ON"), 0.5f, 1e-3f);
    RunFrames(16);
    EXPECT_EQ(ParameterOf(saw, "is_ON"), 1);

    // No ramp is running by now, so a direct write holds. The climb that follows, from 0.6 to 1,
    // is done in a single frame.
    ramp.SetParamVal(0.6f);
    RunFrames();
    EXPECT_EQ(ParameterOf(saw, "is_ON"), 0.6f);
    ramp.StartChangingParamToVal(1);
    RunFrames();
    EXPECT_EQ(ParameterOf(saw, "is_ON"), 1);
}

TEST_F(SoundComponentsTest, TheSawTrapRisesWithContactAndFadesTenFramesAfterIt) {
    Node& trap = Build([](Node& root) {
        auto& sound = root.Add<Trap_Saw_Sound>();
        sound.onCollisionDamageSystem = root.Add<OnCollisionDamage>();
        sound.studioEventEmitter = root.Add<SoundEmitter>(sounds::kTrapSaw);
    });
    // The contact is fired after the frame, so the sound can answer it in the next frame at the
    // earliest. The last contact of a run therefore comes just before whatever frames the test
    // runs next.
    const auto touchFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            trap.Get<OnCollisionDamage>()->onCollisionStay.Fire();
        }
    };
    touchFor(6);
    EXPECT_NEAR(ParameterOf(trap, "is_ON"), 0.4f, 1e-3f);
    touchFor(60);
    // Ten frames without a contact leave the sound at full strength, which bridges short gaps
    // between contacts. Six more bring it down to about 0.6.
    RunFrames(10);
    EXPECT_EQ(ParameterOf(trap, "is_ON"), 1);
    RunFrames(6);
    EXPECT_NEAR(ParameterOf(trap, "is_ON"), 0.6f, 0.1f);
    touchFor(10);
    EXPECT_EQ(ParameterOf(trap, "is_ON"), 1);
    // The 27 frames cover the ten of the wait and 17 for the whole fade from 1 to 0.
    RunFrames(27);
    EXPECT_EQ(ParameterOf(trap, "is_ON"), 0);
}

TEST_F(SoundComponentsTest, TheRadioTakesTurnsBetweenQuietAndStatic) {
    Node& radio = Build([](Node& root) {
        auto& interference = root.Add<RadioSoundInterference>();
        interference.studioEventEmitter = root.Add<SoundEmitter>(sounds::kRadio);
        // The floor of the static is raised to 0.8, so that a reading above 0.7 is certain to be a
        // burst at strength and not its edge.
        interference.minAmplitude = 0.8f;
    });
    const auto isNoisy = [&] { return ParameterOf(radio, "inteference_lvl") > 0; };
    // A turn starts in the quiet, which lasts at least 1.4 s, and static must follow within
    // another 4 s. It is still strong 1.9 s later and gone 5 s after that, which leaves the radio
    // quiet for the second turn.
    for (int burst = 0; burst < 2; ++burst) {
        EXPECT_FALSE(RunUntil(isNoisy, 1.4f));
        ASSERT_TRUE(RunUntil(isNoisy, 4));
        RunSeconds(1.9f);
        EXPECT_GT(ParameterOf(radio, "inteference_lvl"), 0.7f);
        ASSERT_TRUE(RunUntil(std::not_fn(isNoisy), 5));
    }
}

TEST_F(SoundComponentsTest, AContactHandlerPlaysAndStopsItsEmitterAndStopsItWhenDestroyed) {
    using enum EventHandler::EventType;
    auto& water = Node::Create("water").Add<SoundEmitter>(sounds::kTrapWater, SoundEmitter::Start::Manually);
    auto& handler = Node::Create("trigger").Add<CustomStudioEventHandler>();
    handler._studioEventEmitter = water;
    handler._playEvent = OnTriggerEnter;
    handler._stopEvent = OnTriggerExit;
    // The steps share one emitter, so their order matters. The collision events match neither
    // setting and must leave it as it was: silent before the trigger is entered, still playing
    // after.
    const std::pair<EventHandler::EventType, bool> steps[] = {
        {OnCollisionEnter, false}, {OnTriggerEnter, true}, {OnCollisionExit, true}, {OnTriggerExit, false}};
    for (const auto& [contact, plays] : steps) {
        handler.DoActionByEvent(contact);
        EXPECT_EQ(water.IsPlaying(), plays);
    }

    // When one event is set both to stop and to play, the emitter must end up playing.
    handler._stopEvent = OnTriggerEnter;
    handler.DoActionByEvent(OnTriggerEnter);
    EXPECT_TRUE(water.IsPlaying());
    // The emitter sits on another node and survives the handler, so it falls silent only if the
    // handler stops it on its way out.
    handler.node().DestroyNow();
    EXPECT_FALSE(water.IsPlaying());
}

TEST_F(SoundComponentsTest, AContactHandlerAnswersOnlyTheKindsOfCarItChecks) {
    Node& pond = Build([](Node& root) {
        AddTrigger<SphereCollider>(root, 2.f);
        auto& handler = root.Add<CustomStudioEventHandler>();
        handler._studioEventEmitter = root.Add<SoundEmitter>(sounds::kTrapWater, SoundEmitter::Start::Manually);
        // The play event is left at its default. Contacts come from the physics here, not from
        // direct calls as in the test above, so the check for the kind of car takes part.
        handler._stopEvent = EventHandler::EventType::OnTriggerExit;
    });
    Node& car = Build([](Node& root) {
        root.Add<SphereCollider>(1.f);
        root.Add<RigidBody>().SetKinematic(true);
        root.Add<Car_Player>().SetEnabled(false);
    });
    Node::Create("level").Add<Level_Controller>().Player = car.Get<Car_Player>();
    // The radii, 2 for the pond and 1 for the car, make them touch within 3 units, so 0 is inside
    // and 10 is well outside. The frames give the physics time to notice the move.
    const auto playsWithCarAt = [&](float x) {
        car.SetPosition({x, 0, 0});
        RunFrames(4);
        return Sound::IsPlaying(sounds::kTrapWater);
    };
    EXPECT_FALSE(playsWithCarAt(0));
    pond.Get<EventHandler>()->_isCheckPlayer = true;
    // The car was already inside when the check was switched on. It has to leave first, so that
    // the next move makes a new entry.
    EXPECT_FALSE(playsWithCarAt(10));
    EXPECT_TRUE(playsWithCarAt(0));
    EXPECT_FALSE(playsWithCarAt(10));
}

TEST_F(SoundComponentsTest, EveryPooledEffectHasASound) {
    for (const effects::NamedEffect& effect : effects::Pooled()) {
        // Nothing here starts the emitter, so it must do so by itself. A name without a sound
        // fails the check as a null emitter instead of being dereferenced.
        const auto emitter =
            Build([&](Node& root) { sounds::AddPooledEffectSound(root, effect.Name); }).Get<SoundEmitter>();
        EXPECT_TRUE(emitter && emitter->IsPlaying()) << effect.Name;
    }
}

TEST_F(SoundComponentsTest, ThePlayersCarPlaysEveryPairOfAnEvent) {
    CarSound& sound = sounds::AddPlayerVoice(Node::Create("car"), sounds::kEngineLight);
    sound.eventAndRefernce.push_back({PlayerEvents::Lose}); // without a partner
    sound.PlayOneShotByEvent(PlayerEvents::Lose, {});
    sound.PlayOneShotByEvent(PlayerEvents::Win, {});
    EXPECT_EQ(Sound::TimesPlayed(sounds::kPlayerWin), 1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kJingleWin), 1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kPlayerStartup), 0);
    // Win has two sounds and one call plays both, but the lookup gives back only the first. The
    // entry without a partner plays nothing and gives an empty path.
    EXPECT_EQ(sound.GetReferenceByEvent(PlayerEvents::Win), sounds::kPlayerWin);
    EXPECT_EQ(sound.GetReferenceByEvent(PlayerEvents::Lose), "");
}

TEST_F(SoundComponentsTest, PausesBetweenCarSoundsCountOnlyInPlay) {
    CarEnemySound& enemy = sounds::AddEnemyVoice(Node::Create("enemy"), sounds::kNipper);
    CarCivilSound& civil = sounds::AddCivilVoice(Node::Create("civil"), sounds::kCivilHornBeep);
    enemy.maxTimeToPlayIdle = civil.maxTimeToPlayIdle = 3;
    enemy.maxTimeToPlayAttack = 5;
    enemy.PlayOneShotByEvent(EnemyEvents::Idle);
    enemy.PlayOneShotByEvent(EnemyEvents::Attack);
    civil.PlayOneShotByEvent(CarSoundEvents::CivilEvents::Idle);
    for (const char* path : {sounds::kNipper.Idle, sounds::kNipper.Attack, sounds::kCivilHornBeep})
        EXPECT_EQ(Sound::TimesPlayed(path), 1) << path;

    // These 6 s outlast both pauses, 3 s and 5 s, yet must not count because play has not begun.
    // From here on the clock of play reads 2.9, 3.1 and 5.1 s at the three checks.
    RunSeconds(6);
    Level_Controller::IsGamePlay = true;
    RunSeconds(2.9f);
    EXPECT_FALSE(enemy.IsCanPlayIdle() || civil.IsCanPlayIdle());
    RunSeconds(0.2f);
    EXPECT_TRUE(enemy.IsCanPlayIdle() && civil.IsCanPlayIdle());
    EXPECT_FALSE(enemy.IsCanPlayAttack());
    RunSeconds(2);
    EXPECT_TRUE(enemy.IsCanPlayAttack());
}

TEST_F(SoundComponentsTest, OnlyTheDashingBossHasATurboBite) {
    sounds::AddEnemyVoice(Node::Create("enemy"), sounds::kRampager).PlayOneShotByEvent(EnemyEvents::TurboBite);
    sounds::AddRampagerVoice(Node::Create("boss")).PlayOneShotByEvent(EnemyEvents::TurboBite);
    // The count is kept by path over both calls, so exactly one of the two voices has played it.
    EXPECT_EQ(Sound::TimesPlayed(sounds::kRampagerTurboBite), 1);
}

} // namespace
} // namespace gm
