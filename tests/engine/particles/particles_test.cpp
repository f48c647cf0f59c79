/*
 * Checks how long particle effects and trails live and how many particles or segments they hold at
 * given moments. Expected counts follow from rate, lifetime and the 60 frames a second of the
 * session. Particles are simulated only with a display, so the fixture asks for an offscreen one,
 * while the clock test runs its own sessions with and without.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "tests/support/engine_test.h"

namespace gm {
namespace {

class Particles : public EngineTest {
protected:
    Particles() : EngineTest(RepeatableOptions(Display::Offscreen)) {}
};

ParticleSystem& Make(std::vector<Emitter> emitters) {
    return Node::Create("effect").Add<ParticleSystem>(std::move(emitters));
}

TEST(ParticleClock, PlaysAsLongWithAndWithoutADisplayAndLeavesTheGamesRandomAlone) {
    const auto run = [](Display output) {
        Session session(RepeatableOptions(output));
        // The second emitter decides the length: 0.5 delay, 0.25 emission and at most 0.25 of life
        // make 1 second, or about 60 frames.
        ParticleSystem& system = Make({{.Burst = 5, .Life = {0.1f, 0.3f}},
                                       {.Delay = 0.5f, .Rate = 20, .Duration = 0.25f, .Life = {0.1f, 0.25f}}});
        int frames = 0, mostParticles = 0;
        for (; system.IsPlaying() && frames < 200; ++frames) {
            session.RunFrames();
            mostParticles = std::max(mostParticles, system.ParticleCount());
        }
        EXPECT_EQ(mostParticles > 0, output != Display::None);
        // The next bits of the game's own random stream are equal in both runs only if drawing
        // particles took nothing from it.
        return std::pair(frames, Random().NextBits());
    };
    const auto unseen = run(Display::None);
    EXPECT_NEAR(unseen.first, 60, 2);
    EXPECT_EQ(run(Display::Offscreen), unseen);
}

TEST_F(Particles, StopLetsThemLiveOutWhileTheEmissionSwitchKeepsTheSystemPlaying) {
    ParticleSystem& system = Make({{.Rate = 20, .Life = 0.5f}});
    RunSeconds(1);
    // 20 a second living half a second each keep about 10 alive. After Stop, a quarter of a second
    // leaves the younger half, and 0.55 seconds outlast them all.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);

    system.SetEmission(false);
    RunSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());

    system.SetEmission(true);
    RunSeconds(1);
    system.Stop();
    RunSeconds(0.25f);
    EXPECT_NEAR(system.ParticleCount(), 5, 1);
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, AReusedEffectStartsAfreshWhereItIsPutAfterActivation) {
    static Vec3 s_playedAt;
    ParticleSystem& system = Make({{.Burst = 4}, {.RatePerUnit = 10}});
    system.FindFloor = [](Vec3 position) { return std::optional(ParticleFloor{s_playedAt = position}); };
    RunFrames();
    system.node().Translate({1.05f, 0, 0});
    RunFrames();
    // The burst gives 4, and 1.05 units at 10 per unit give 10 more. The extra 0.05 keeps the
    // count clear of a rounding edge.
    EXPECT_EQ(system.ParticleCount(), 14);

    system.node().SetActive(false);
    system.node().SetActive(true);
    // The move from 1.05 to 3 comes after activation but before the first frame, so it must not
    // count as travelled distance; that would emit some 19 more.
    system.node().SetPosition({3, 0, 0});
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 4);
    EXPECT_TRUE(IsNear(s_playedAt, {3, 0, 0}));
}

TEST_F(Particles, OnlyUnscaledOnesGoOnInPause) {
    Time::SetScale(0);
    RunFrames();
    ParticleSystem& scaled = Make({{.Burst = 1, .Life = 0.2f}});
    ParticleSystem& unscaled = Make({{.Burst = 1, .Life = 0.2f}});
    unscaled.UnscaledTime = true;
    RunSeconds(0.5f);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FALSE(unscaled.IsPlaying());
}

TEST_F(Particles, ATrailBridgesNeitherAGapNorAJumpAndFadesAway) {
    auto& trail = Node::Create("wheel").Add<TrailRenderer>(TrailSettings{.Lifetime = 1});
    const auto drive = [&](int frames, float stride) {
        for (int i = 0; i < frames; ++i) {
            trail.node().Translate({0, 0, stride});
            RunFrames();
        }
    };
    drive(5, 1);
    // Segments join neighbouring points, so 5 frames give 4. After the gap, 3 frames add 2. The
    // jump of 50 adds none, and the 2 frames after it add 2, making 8.
    EXPECT_EQ(trail.SegmentCount(), 4);
    trail.Emitting = false;
    drive(3, 1);
    trail.Emitting = true;
    drive(3, 1);
    EXPECT_EQ(trail.SegmentCount(), 6);
    drive(1, 50);
    drive(2, 1);
    EXPECT_EQ(trail.SegmentCount(), 8);

    trail.Emitting = false;
    RunSeconds(1.1f);
    EXPECT_EQ(trail.SegmentCount(), 0);
}

} // namespace
} // namespace gm
