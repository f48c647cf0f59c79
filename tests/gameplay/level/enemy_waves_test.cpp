// The waves of enemies: how many come at once, in what order, and what comes after the last wave.

#include "support/level_test.h"

namespace gm {
namespace {

using Enemy = Pool::Enemy;

class EnemyWaves : public LevelTest {
protected:
    static LevelsConfig::Wave Wave(Enemy kind, int count) {
        LevelsConfig::Wave wave;
        wave.SecToStartWave = 0;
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

} // namespace
} // namespace gm
