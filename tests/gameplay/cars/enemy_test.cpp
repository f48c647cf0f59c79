/*
 * Sets pooled enemies against a mostly parked player and watches how they find a target, bite,
 * shoot, blow up and return from the pool. The fixture bakes navigation for the bare arena, so a
 * test that adds a wall has to bake again before its enemies set out. Tests that go through
 * several kinds or settings restore the player's health or add a new player each round, and put
 * the enemy away by making its node inactive. A loss of player health is what stands for a bite or
 * a shot that hit.
 */
#include "content/templates/cars/enemy_roster.h"
#include "engine/physics/rigid_body.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/car_enemy_sound.h"
#include "gameplay/cars/car_on_car_effect.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/level/enemy_generator.h"
#include "support/arena_test.h"

namespace gm {
namespace {

using enum Pool::Enemy;

class EnemyCars : public ArenaTest {
protected:
    EnemyCars() { BakeNavigation(); }

    static int EffectsOnCars() {
        int following = 0;
        // Adds one for each active effect, so a result of 0 means that none is showing, not that
        // none exists.
        for (const Ref<Car_OnCar_Effect>& effect : FindComponents<Car_OnCar_Effect>())
            following += effect->node().IsActive();
        return following;
    }
};

// Spitters keep their distance, to shoot; the others bite.
TEST_F(EnemyCars, EveryKindFindsThePlayerAroundAWall) {
    proving_ground::AddWall(arena(), {0, 0, 10}, {16, 2, 1.5f});
    // The bake in the constructor knew nothing of this wall.
    BakeNavigation();
    Car_Player& car = AddParkedPlayer(0, {0, 0, 18}, 180);
    for (const EnemyStats& stats : EnemyRoster().first(9)) {
        SCOPED_TRACE(stats.Name);
        // Bites from the kind before would otherwise count as an arrival at once.
        car.HP_CurrentPoints = car.HP_StartPoints;
        Car_Enemy& enemy = AddEnemy(stats.Kind, {0, 0, 0});
        const auto arrived = [&] {
            // A spitter must be near enough and also past the wall: z 11 lies beyond it, so one
            // that stops in range on the side it came from does not count. For StandOff 0 the
            // position is ignored and only a bite will do.
            const bool near = Distance(enemy.node().Position(), car.node().Position()) < stats.StandOff + 2;
            return stats.StandOff > 0 ? near && enemy.node().Position().z > 11
                                      : car.HP_CurrentPoints < car.HP_StartPoints;
        };
        ASSERT_TRUE(RunUntil(arrived, 12));
        EXPECT_GT(enemy.node().Up().y, 0.9f) << "it came round on its wheels";
        enemy.node().SetActive(false);
    }
}

TEST_F(EnemyCars, ComeBackCleanFromThePool) {
    AddParkedPlayer();
    Car_Enemy& enemy = AddEnemy(enemy_01_02, {0, 0, 30});
    const float fullHealth = enemy.HP_StartPoints;
    RunFrames(10);
    ASSERT_EQ(enemy.TargetToMove, level().Player ? Ref<Node>(level().Player->node()) : nullptr);

    // Slowing, shock and fire are all put on before the kill, and each is looked for again
    // afterwards: fire through EffectsOnCars, the other two on the reused car.
    enemy.DoDeceleration(40);
    enemy.Shocker(5, 0);
    enemy.Flame(5, 0.01f, Pool::FlamesOnCar::burning_blazingFire_medium);
    RunFrames(3);
    // Start health is spoiled on purpose; fullHealth was read earlier, so the later check fails if
    // the pool hands back 999.
    enemy.HP_StartPoints = 999; // a boss's rematch, say
    enemy.GetDmgByType(nullptr, Car::DamageType::Bomb, 5000, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !enemy.node().IsActive(); }, enemy.DeathDelay_Sec + 0.5f));
    RunSeconds(1.2f);
    EXPECT_EQ(EffectsOnCars(), 0);
    EXPECT_TRUE(level().Enemy_Generator->GetAllEnemies().empty());

    Car_Enemy& again = AddEnemy(enemy_01_02, {0, 0, 30});
    // The checks below only say something about reuse if this is the same object, hence an ASSERT.
    ASSERT_EQ(&again, &enemy) << "the pool gives the same car back";
    EXPECT_FALSE(again.IsDeath || again.shocked || again.IsDecelerating());
    EXPECT_EQ(again.HP_CurrentPoints, fullHealth);
    EXPECT_EQ(again.node().Layer(), Layers::kEnemy);
    EXPECT_TRUE(again.EatTrigger && again.Scraps_ListOff.front()->IsActive() && !again.Scraps_Container->IsActive());
    EXPECT_EQ(again.barSystem->Value(), 1);
    // A squared length above 4 is a speed above 2 units a second, so the reused car really moves.
    EXPECT_TRUE(RunUntil([&] { return again.Body_RB->Velocity().SqrLength() > 4; }, 2)) << "it hunts again";
}

// Until it first measures the way to its target a new car counts as on top of it, so its first step growls.
TEST_F(EnemyCars, ANewEnemyGrowlsOnItsFirstStepWhereverItIs) {
    AddParkedPlayer(0, {0, 0, 0});
    Car_Enemy& enemy = AddEnemy(enemy_01_02, {0, 0, 40});
    ASSERT_TRUE(enemy.carEnemySoundSystem);
    RunFrames(2);
    // Exactly once, so a growl that repeats on the second frame fails as well.
    EXPECT_EQ(Sound::TimesPlayed(enemy.carEnemySoundSystem->refSound_Idle), 1);
    EXPECT_EQ(Sound::TimesPlayed(enemy.carEnemySoundSystem->refSound_Attack), 1);
}

TEST_F(EnemyCars, AnEnemyWithNothingNearCoastsAndPicksTheNearestPrey) {
    Car_Player& car = AddParkedPlayer(0, {0, 0, 0});
    Car_Enemy& enemy = AddEnemy(enemy_01_01, {0, 0, 101});
    RunSeconds(1.5f);
    EXPECT_FALSE(enemy.TargetToMove || enemy.CanGo) << "the player is out of sight";

    // From 101 units away to 21, with time enough after the move for the enemy to choose a target
    // again.
    car.node().SetPosition({0, kCarRideHeight, 80});
    RunSeconds(1.5f);
    EXPECT_EQ(enemy.TargetToMove, Ref<Node>(car.node()));
}

// A biter that waited at a parked car's tail has its nose under it: the car, perched there, must still get away.
TEST_F(EnemyCars, ABiterAtTheTailHoldsNoCarThatDrivesOff) {
    constexpr float kAloneInFiveSeconds = 53; // units, from a standstill
    for (const Pool::Enemy kind : {enemy_01_02, enemy_01_03}) {
        for (const float gap : {1.f, 1.5f}) {
            SCOPED_TRACE(testing::Message() << int(kind) << " at " << gap);
            Car_Player& car = AddParkedPlayer(0, {0, 0, -60});
            // Enough health to outlast the biting through two seconds of waiting and five of
            // driving.
            car.HP_CurrentPoints = car.HP_StartPoints = 1e6f;
            Car_Enemy& enemy = AddEnemy(kind, {0, 0, -60 - gap});
            RunSeconds(2);
            // Lets the parked car drive. The way is measured from here, and more than 26.5 units
            // will do, half of what it covers alone.
            car.CanGo = true;
            const float start = car.node().Position().z;
            RunSeconds(5);
            EXPECT_GT(car.node().Up().y, 0.99f) << "back on its wheels";
            EXPECT_GT(car.node().Position().z - start, kAloneInFiveSeconds / 2);
            enemy.node().SetActive(false);
        }
    }
}

TEST_F(EnemyCars, ShootOnlyWhenArmed) {
    Car_Player& car = AddParkedPlayer(0, {0, 0, 10}, 180);
    for (const bool armed : {false, true}) {
        car.HP_CurrentPoints = car.HP_StartPoints;
        Car_Enemy& spitter = AddEnemy(enemy_02_01, {});
        spitter.Init(nullptr, armed);
        spitter.ActiveRadiusToTarget = 1; // it keeps its distance
        // With the bite worth nothing, any health the player loses must come from a shot.
        spitter.EatDmgPerFrame = 0;
        // RunUntil's own result is compared: armed, a hit must come within five seconds; unarmed,
        // all five must pass without one.
        EXPECT_EQ(RunUntil([&] { return car.HP_CurrentPoints < car.HP_StartPoints; }, 5), armed);
        spitter.node().SetActive(false);
    }
}

TEST_F(EnemyCars, AMinionLeftAloneDiesInItsOwnBlast) {
    AddParkedPlayer(0, {0, 0, 60});
    Car_Enemy& grub = AddEnemy(enemy_01_01_minion, {});
    grub.ActiveRadiusToTarget = 1; // it waits where it is
    // Brackets the fuse: alive 0.2 seconds before timeToBoom, dead no later than 0.3 after it.
    RunSeconds(grub.timeToBoom - 0.2f);
    EXPECT_FALSE(grub.IsDeath);
    EXPECT_TRUE(RunUntil([&] { return grub.IsDeath; }, 0.5f));
}

TEST_F(EnemyCars, AMinionGoesOffOnTouchingThePlayer) {
    Car_Player& car = AddParkedPlayer(0, {0, 0, 8}, 180);
    Car_Enemy& grub = AddEnemy(enemy_01_01_minion, {});
    RunFrames(3);
    EXPECT_TRUE(grub.studioEventEmitter_TimerToBoom->node().IsActive()) << "its fuse ticks";
    ASSERT_TRUE(RunUntil([&] { return grub.IsDeath; }, 4));
    // The player stood 8 units off at the start, so the grub must have closed in before it went
    // off.
    EXPECT_LT(Distance(grub.node().Position(), car.node().Position()), 4);
    EXPECT_FALSE(grub.studioEventEmitter_TimerToBoom->node().IsActive());
}

} // namespace
} // namespace gm
