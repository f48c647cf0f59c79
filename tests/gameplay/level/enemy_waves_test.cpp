// The waves of enemies: how many come at once, in what order, and what comes after the last wave.

#include "gameplay/services/log_count.h"
#include "support/level_test.h"

namespace gm {
namespace {

using Enemy = Pool::Enemy;

class EnemyWaves : public LevelTest {
protected:
    static LevelsConfig::Wave Wave(Enemy kind, int count, int startSeconds = 0, int gateRule = 0) {
        LevelsConfig::Wave wave;
        wave.SecToStartWave = startSeconds;
        wave.PointIndex = gateRule;
        wave.SecToNextCar_inWave = 0.1f;
        wave.EnemyCount = count;
        wave.Enemies = {{.Type = kind, .Percent = 100}};
        return wave;
    }
    // The waves run against a player who cannot be hurt, so that nothing but the test ends them.
    void StartWaves(std::vector<LevelsConfig::Wave> waves, int liveLimit) {
        FlatLevel::Config().Waves = std::move(waves);
        FlatLevel::Config().MaxEnemyOnLevel = liveLimit;
        StartLevel();
        player().HP_StartPoints = player().HP_CurrentPoints = 1e9f;
    }
    static std::size_t Live() { return enemies().GetAllEnemies().size(); }
    static bool IsOfKind(const Car_Enemy& car, Enemy kind) {
        return car.node().Name().find(EnumName(kind).substr(std::string_view("enemy").size())) != std::string::npos;
    }
};

TEST_F(EnemyWaves, TheLiveLimitHoldsTheWaveBackUntilAnEnemyDies) {
    StartWaves({Wave(Enemy::enemy_01_01, 5)}, 2);
    ASSERT_TRUE(RunUntil([] { return Live() == 2; }, 3));
    RunSeconds(2);
    EXPECT_EQ(Live(), 2u) << "the wave went past the limit";

    Kill(*enemies().GetAllEnemies().front());
    RunFrames(2);
    ASSERT_EQ(Live(), 1u);
    // The wave looks again once a second, and then waits its gap.
    EXPECT_TRUE(RunUntil([] { return Live() == 2; }, 1.3f)) << "the wave did not come on within a second";
}

TEST_F(EnemyWaves, AfterTheLastWaveTheLastOneRepeats) {
    StartWaves({Wave(Enemy::enemy_01_01, 1), Wave(Enemy::enemy_01_02, 1)}, 5);
    std::vector<bool> isSecondKind;
    for (int arrival = 0; arrival < 4; ++arrival) {
        ASSERT_TRUE(RunUntil([] { return Live() > 0; }, 5)) << "no enemy came after " << arrival;
        const Ref<Car_Enemy> car = enemies().GetAllEnemies().front();
        ASSERT_TRUE(IsOfKind(*car, Enemy::enemy_01_01) || IsOfKind(*car, Enemy::enemy_01_02)) << car->node().Name();
        isSecondKind.push_back(IsOfKind(*car, Enemy::enemy_01_02));
        Kill(*car);
        RunFrames(2);
    }
    EXPECT_THAT(isSecondKind, testing::ElementsAre(false, true, true, true));
}

// A wave's delay counts a physics step each frame, so 6 s go by in 5; once a wave has come, a later delay ends as soon
// as every enemy is dead.
TEST_F(EnemyWaves, TheDelayBeforeAWaveRunsAFifthFastAndEndsEarlyOnceAllAreDead) {
    StartWaves({Wave(Enemy::enemy_01_01, 1, 6), Wave(Enemy::enemy_01_01, 1, 10)}, 5);
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Live() > 0; }, 7));
    EXPECT_NEAR(Time::Now() - start, 5 + 0.1, 0.03) << "the delay and the wave's gap";

    Kill(*enemies().GetAllEnemies().front());
    EXPECT_TRUE(RunUntil([] { return Live() > 0; }, 0.2f)) << "the second wave waited out its delay";
}

// The loop learns of a stop when its next enemy is due: a wave that has none to bring ends as a wave all the same.
TEST_F(EnemyWaves, AStopIsNoticedOnlyWhenAnEnemyIsDue) {
    const LogCount waveEnds("End Wave"), stops("StopALLgeneration  !!!!");
    StartWaves({Wave(Enemy::enemy_01_01, 0, 1), Wave(Enemy::enemy_01_01, 1, 1)}, 5);
    enemies().StopALLgeneration = true;
    RunSeconds(2);
    EXPECT_EQ(waveEnds.Count(), 1);
    EXPECT_EQ(stops.Count(), 1);
    EXPECT_EQ(Live(), 0u);
}

TEST_F(EnemyWaves, AWaveComesThroughTheGateItsRuleNames) {
    for (const auto [rule, gate] : {std::pair{-1, FlatLevel::kGate2}, {1, FlatLevel::kGate1}, {2, FlatLevel::kGate2}}) {
        SCOPED_TRACE(rule);
        StartWaves({Wave(Enemy::enemy_01_01, 2, 0, rule)}, 5);
        player().node().SetPosition(player().node().Position() + Vec3{20, 0, -10}); // the second gate is now nearer
        ASSERT_TRUE(RunUntil([] { return Live() == 2; }, 2));
        for (const Ref<Car_Enemy>& car : enemies().GetAllEnemies())
            EXPECT_LT(Distance(car->node().Position().XZ(), gate.XZ()), 3);
    }
}

} // namespace
} // namespace gm
