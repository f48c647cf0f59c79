/*
 * Checks playing, limiting and mixing of sounds against a bank of generated sine tones. The tests
 * of SoundTest have no output, so sounds run their course by the clock and no samples are made.
 * SoundMixTest starts a capture, which makes the mixer render, and then judges the loudness of
 * what Listen or TakeCapture returns. Renders are counted in a global that lives across tests, so
 * tests compare it with its value at their start.
 */
#include "engine/sound/sound.h"

#include "engine/sound/sound_emitter.h"
#include "engine/sound/sound_listener.h"
#include "support/engine_test.h"
#include "support/sound_capture.h"

#include <atomic>

namespace gm {
namespace {

// Atomic, so that the count stays right if layers are rendered on another thread.
std::atomic<int> g_renders;

// Nothing is computed until the layer is rendered, which is what lets the tests count renders. At
// 8000 samples a second a 400 hertz tone repeats every 20 samples, so a whole second ends where it
// began and loops without a click.
SoundLayer Tone(float hertz, size_t seconds = 1) {
    return {[=] {
        ++g_renders;
        SoundSamples samples{8000, 1, std::vector<int16_t>(8000 * seconds)};
        for (size_t i = 0; i < samples.Data.size(); ++i)
            samples.Data[i] = static_cast<int16_t>(1000 * std::sin(2 * kPi * hertz * static_cast<float>(i) / 8000));
        return samples;
    }};
}

SoundBank MakeBank() {
    SoundBank bank;
    // The returned reference is used up before the next add, so nothing depends on it staying
    // valid while the bank grows.
    const auto add = [&](std::string_view path, SoundBus bus, bool loops) -> SoundEventDescription& {
        SoundEventDescription& event = bank.Add(path);
        event.Bus = bus;
        event.Seconds = 1;
        event.Loops = loops;
        // Sounds on this bus alone have a place in the world; the rest are heard the same wherever
        // the emitter is.
        event.Placed = bus == SoundBus::Sfx;
        event.Layers = {Tone(400)};
        return event;
    };
    add("shot", SoundBus::Sfx, false);
    add("click", SoundBus::Ui, false);
    add("jingle", SoundBus::MusicOverlay, false);
    // A single voice makes two emitters of this loop compete for it.
    add("hum", SoundBus::Sfx, true).MaxVoices = 1;
    // Not rendered ahead, so that the test counting renders counts those that playing a tune
    // causes.
    for (const char* path : {"tune", "second tune", "third tune"})
        add(path, SoundBus::Music, true).RenderAhead = false;

    SoundEventDescription& suite = add("long tune", SoundBus::Music, true);
    // Has to match the length of the layer below, or the loop would end at the wrong place.
    suite.Seconds = 10;
    suite.Layers = {Tone(400, 10)};

    SoundEventDescription& engine = add("engine", SoundBus::Sfx, true);
    engine.Parameters = {{.Name = "speed", .Max = 20, .FollowsSpeed = true}, {.Name = "load", .Max = 100}};
    return bank;
}

const SoundBank kBank = MakeBank();

class SoundTest : public EngineTest {
protected:
    SoundTest() { Sound::SetBank(kBank); }

    static SoundEmitter& AddEmitter(std::string path, Vec3 position = {}) {
        Node& node = Node::Create("emitter");
        node.SetPosition(position);
        return node.Add<SoundEmitter>(std::move(path));
    }
};

TEST_F(SoundTest, WithoutAnOutputSoundsRunTheirCourseAndNothingIsRendered) {
    const int rendersBefore = g_renders;
    Sound::PlayOneShot("shot");
    Sound::PlayOneShot("hum"); // a loop played as a one-shot goes round once
    SoundEmitter& loop = AddEmitter("tune");
    // Game time stands still from here on, so the sounds can end by real time alone.
    Time::SetScale(0);
    RunSeconds(0.9f);
    EXPECT_TRUE(Sound::IsPlaying("shot"));
    // Now 1.1 seconds in, past the 1 second that both one-shots last.
    RunSeconds(0.2f);
    EXPECT_FALSE(Sound::IsPlaying("shot"));
    EXPECT_FALSE(Sound::IsPlaying("hum"));
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(g_renders, rendersBefore);
}

TEST_F(SoundTest, AnUnknownPathIsWarnedAboutOnceAndTheEmptyOneNever) {
    std::vector<std::string> lines;
    const LogSubscription log([&](const LogEntry& entry) { lines.push_back(entry.Text); });
    Sound::PlayOneShot("");
    Sound::PlayOneShot("event:/nothing");
    // The second use of the same unknown path, which must not add a second line.
    EXPECT_FALSE(AddEmitter("event:/nothing").IsPlaying());
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("event:/nothing")));
}

TEST_F(SoundTest, PlayingLeavesTheGamesRandomNumbersAlone) {
    // A copy of the stream foretells the next number. Had playing a sound drawn from the game's
    // stream, the two would differ.
    RandomStream untouched = Random();
    Sound::PlayOneShot("shot");
    EXPECT_EQ(Random().NextBits(), untouched.NextBits());
}

TEST_F(SoundTest, ParametersAreClampedAndReadZeroWhenNothingAnswers) {
    SoundEmitter& emitter = AddEmitter("engine");
    const SoundParameterId load = emitter.FindParameter("load");
    // Above the maximum of 100, so 100 is what is read back.
    emitter.SetParameter(load, 150);
    emitter.SetParameter(emitter.FindParameter("missing"), 7);
    EXPECT_EQ(emitter.Parameter(load), 100);
    EXPECT_EQ(emitter.Parameter(emitter.FindParameter("missing")), 0);

    // 12 units a second, covered in one frame. That is below the maximum of 20, so the speed is
    // not clamped.
    emitter.node().Translate({0, 0, 12 * Time::kFrameLength});
    RunFrames();
    EXPECT_NEAR(emitter.Parameter(emitter.FindParameter("speed")), 12, 0.01f);

    emitter.Stop();
    EXPECT_EQ(emitter.Parameter(load), 0);
}

TEST_F(SoundTest, SwitchingANodeOffEndsItsLoopButLetsAHeardOneShotRingOn) {
    Node& loop = AddEmitter("hum").node();
    Node& shot = AddEmitter("shot").node();
    // Switched off before a frame has passed, so it was not heard yet and is dropped, unlike the
    // shot.
    AddEmitter("click").node().SetActive(false);
    RunFrames();
    loop.SetActive(false);
    shot.DestroyNow();
    RunFrames();
    EXPECT_FALSE(Sound::IsPlaying("hum"));
    EXPECT_TRUE(Sound::IsPlaying("shot"));
    EXPECT_FALSE(Sound::IsPlaying("click"));

    loop.SetActive(true);
    loop.Get<SoundEmitter>()->Play();
    // Once when it was added and once after its return: SetActive and Play together count as a
    // single start.
    EXPECT_EQ(Sound::TimesPlayed("hum"), 2);
}

class SoundMixTest : public SoundTest {
protected:
    SoundMixTest() { SoundSystem::Current().BeginCapture(); }

    SoundListener& _listener = Node::Create("listener").Add<SoundListener>();
};

TEST_F(SoundMixTest, EachBusScalesAndMutesItsOwnSounds) {
    const std::pair<std::string_view, const char*> buses[] = {{Sound::kBusMusic, "tune"},
                                                              {Sound::kBusMusicOverlay, "jingle"},
                                                              {Sound::kBusSfx, "hum"},
                                                              {Sound::kBusUi, "click"}};
    for (const auto& [bus, path] : buses) {
        SCOPED_TRACE(path);
        SoundEmitter& emitter = AddEmitter(path);
        // The measure for this sound, so the checks below are ratios and do not depend on how loud
        // a bus is by default.
        const double full = Listen(*this, 0.1f).Level();
        EXPECT_GT(full, 0.01);
        Sound::SetBusVolume(bus, 0.5f);
        EXPECT_NEAR(Listen(*this, 0.1f, 0.1f).Level() / full, 0.5, 0.02);
        Sound::SetBusMuted(bus, true);
        EXPECT_LT(Listen(*this, 0.1f, 0.1f).Level(), kSilence);
        EXPECT_TRUE(emitter.IsPlaying());
        // Stopped so that it does not sound along with the next bus's emitter.
        emitter.Stop();
    }
}

TEST_F(SoundMixTest, PlacedSoundsPanAndFadeAroundTheListener) {
    Node& source = AddEmitter("hum", {6, 0, 0}).node();
    const Heard toTheRight = Listen(*this);
    EXPECT_GT(toTheRight.Right, 1.5 * toTheRight.Left);

    // Facing the other way puts the same source on the left.
    _listener.node().SetEuler({0, 180, 0});
    const Heard turned = Listen(*this);
    EXPECT_GT(turned.Left, 1.5 * turned.Right);
    // The listener's turn no longer matters, so the first result comes back although the node is
    // still turned.
    _listener.KeepsHeading = true;
    EXPECT_NEAR(Listen(*this).Right, toTheRight.Right, 1e-3);

    source.SetPosition({0, 0, 25});
    EXPECT_THAT(Listen(*this).Level() / toTheRight.Level(), testing::AllOf(testing::Gt(0.1), testing::Lt(0.4)));
    source.SetPosition({0, 0, 60});
    EXPECT_LT(Listen(*this).Level(), kSilence);

    // Keeping the local pose moves the listener to the source, 60 units away, where it is heard
    // again.
    _listener.node().SetParent(source, Keep::LocalPose);
    EXPECT_GT(Listen(*this).Level(), 0.01);
    Sound::SetListenerWeight(0);
    EXPECT_LT(Listen(*this).Level(), kSilence);
}

TEST_F(SoundMixTest, ACrowdIsNoLouderThanItsVoiceLimit) {
    Sound::PlayOneShot("shot");
    const double one = Listen(*this).Level();
    // Lets the single shot, 1 second long, end before the crowd begins.
    RunSeconds(1);
    for (int i = 0; i < 20; ++i)
        Sound::PlayOneShot("shot");
    EXPECT_NEAR(Listen(*this).Level(), one, one * 0.05);
    RunSeconds(1);

    // The nearest loop has the voice, and hands it on when it stops.
    AddEmitter("hum", {-15, 0, 0});
    // At 6 units on the right it beats the one at 15 on the left for the single voice.
    SoundEmitter& nearest = AddEmitter("hum", {6, 0, 0});
    const Heard first = Listen(*this);
    EXPECT_GT(first.Right, 1.5 * first.Left);
    nearest.Stop();
    const Heard second = Listen(*this);
    EXPECT_GT(second.Left, 1.5 * second.Right);
}

TEST_F(SoundMixTest, APauseSilencesLoopsButNotMusicWhichDucksUnderAJingle) {
    AddEmitter("hum");
    Time::SetScale(0);
    EXPECT_LT(Listen(*this).Level(), kSilence);
    AddEmitter("tune");
    const double music = Listen(*this).Level();
    EXPECT_GT(music, 0.01);

    // With the jingle itself muted, what is measured is the music alone; a muted jingle ducks it
    // all the same.
    Sound::SetBusMuted(Sound::kBusMusicOverlay, true);
    Sound::PlayOneShot("jingle");
    EXPECT_LT(Listen(*this).Level(), music / 3);
    // The jingle is over after 1 second, and the music is back at its old level.
    EXPECT_NEAR(Listen(*this, 0.2f, 2).Level(), music, 1e-3);
}

TEST_F(SoundMixTest, ALongLoopHasNoGapBetweenItsPiecesOrAtItsEnd) {
    AddEmitter("long tune");
    Listen(*this);
    // Runs past the 10 second end, so the place where the loop starts over is in the capture too.
    RunSeconds(11);
    const std::vector<int16_t> mix = SoundSystem::Current().TakeCapture().Data;
    // One period of the 400 hertz tone, with two channels interleaved. A steady tone equals itself
    // one period earlier, so a gap or a click shows up as a large difference.
    constexpr size_t kPeriod = 2 * SoundOutput::kCaptureRate / 400;
    int worst = 0;
    for (size_t i = kPeriod; i < mix.size(); ++i)
        worst = std::max(worst, std::abs(mix[i] - mix[i - kPeriod]));
    // Silence would pass the check below, so the tone has to be there.
    EXPECT_GT(std::ranges::max(mix), 500);
    EXPECT_LT(worst, 30);
}

TEST_F(SoundMixTest, OnlyTheLastTwoTunesAreKeptAndAnOlderOneComesBack) {
    const int rendersBefore = g_renders;
    for (const char* path : {"tune", "second tune", "tune", "third tune", "second tune"}) {
        SoundEmitter& emitter = AddEmitter(path);
        EXPECT_GT(Listen(*this).Level(), 0.01) << path;
        emitter.Stop();
    }
    // The third tune pushes out the second, which was used longest ago. So the first two and the
    // third are rendered once, the repeat of "tune" costs nothing, and the return of the second
    // makes four.
    EXPECT_EQ(g_renders - rendersBefore, 4);
}

} // namespace
} // namespace gm
