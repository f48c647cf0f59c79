/*
 * Sets the bosses against a parked player in an arena and watches their special moves: the charge
 * that ends in a bite, the groups a breeder sends out, and the brood she throws up when she dies.
 * AddDasher and AddBreeder hand out bosses prepared so that one move can be seen alone. Waits are
 * worked out from the bosses' own timing fields, so the tests follow when those are tuned. One
 * test uses a whole stage with a mission, because there the kill itself must end play.
 */
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/enemies/car_boss.h"
#include "gameplay/cars/enemies/car_boss_2.h"
#include "gameplay/cars/enemies/car_boss_turbo_bite.h"
#include "gameplay/level/enemy_generator.h"
#include "support/arena_test.h"
#include "support/level_test.h"

namespace gm {
namespace {

using enum Pool::Enemy;

class Bosses : public ArenaTest {
protected:
    Bosses() { BakeNavigation(); }

    // It holds its ground, so that only its own trick brings it to the player.
    Car_Boss_2& AddDasher() {
        auto& dasher = *AddEnemy(Car_Enemy_Boss_01, {}).node().Get<Car_Boss_2>();
        dasher.ActiveRadiusToTarget = 0.5f;
        // The ordinary bite does no harm, so the health the player loses is the work of the turbo
        // bite alone.
        dasher.EatDmgPerFrame = 0;
        return dasher;
    }

    // The counter is captured by reference, so it must live for as long as the breeder may spawn.
    Car_Boss& AddBreeder(int& spawned) {
        auto& breeder = *AddEnemy(Car_Enemy_Boss_02, {0, 0, 20}).node().Get<Car_Boss>();
        breeder.OnSpawn.Add([&spawned] { ++spawned; });
        return breeder;
    }
};

TEST_F(Bosses, TheDasherChargesOnlyAtAPlayerInPlainSightAndBitesOnce) {
    struct Case {
        float Distance;
        bool Walled, Dashes;
    };
    // The charge needs a middle distance and a clear view. It comes at 12 units, but not at 4 or
    // 20, nor at 12 with a wall standing at 6.
    for (const auto [distance, walled, dashes] :
         {Case{12, false, true}, Case{12, true, false}, Case{20, false, false}, Case{4, false, false}}) {
        SCOPED_TRACE(fmt::format("{} units, walled {}", distance, walled));
        Car_Player& car = AddParkedPlayer(0, {0, 0, distance}, 180);
        const Ref<Node> wall =
            walled ? Ref<Node>(proving_ground::AddWall(arena(), {0, 0, distance / 2}, {6, 2, 1})) : nullptr;
        Car_Boss_2& dasher = AddDasher();

        EXPECT_EQ(RunUntil([&] { return dasher.IsDashing(); }, dasher.timeReloadTurboBite + 1), dashes);
        // Where no charge came, this holds at once. Otherwise the charge must end within its own
        // duration and a tenth of a second.
        ASSERT_TRUE(RunUntil([&] { return !dasher.IsDashing(); }, dasher.timeDurationTurboBite + 0.1f));
        // The loss is exactly one bite, however many frames the two cars touch.
        EXPECT_EQ(car.HP_StartPoints - car.HP_CurrentPoints, dashes ? dasher.dmgTurboBite : 0);
        // Steering must be free again after the charge, or the boss could not turn to follow the
        // player.
        EXPECT_TRUE(dasher.isCanTurn);
        dasher.node().SetActive(false);
        if (wall)
            wall->DestroyNow();
    }
}

TEST_F(Bosses, TheDashGathersNoPushWhileTimeStands) {
    AddParkedPlayer(0, {0, 0, 14}, 180);
    Car_Boss_2& dasher = AddDasher();
    ASSERT_TRUE(RunUntil([&] { return dasher.IsDashing(); }, dasher.timeReloadTurboBite + 1));
    RunFrames(10);
    Time::SetScale(0);
    // Frames go on while time has no length. A push added on each of these 60 frames would be let
    // loose in one burst as soon as time moves again.
    RunFrames(60);
    Time::SetScale(1);
    RunFrames(2);
    // The limit is held against the square of the speed, so a turboMaxSpeed of 100 would mean 10
    // units a second. The extra tenth is tolerance.
    EXPECT_LT(dasher.Body_RB->Velocity().SqrLength(), dasher.turboMaxSpeed * 1.1f);
}

// Killed or put away in mid-charge, the dasher gives the scene its light back at once.
TEST_F(Bosses, TheDasherStoppedMidChargeBrightensTheSceneAtOnce) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "put away");
        Car_Player& car = AddParkedPlayer(0, {0, 0, 30}, 180);
        Car_Boss_2& dasher = AddDasher();
        // Read anew for each round and before the charge, because the charge dims this same value.
        const float daylight = level().GetLightStart();
        // This puts the boss 12 units from the player, a distance at which it charges.
        dasher.node().SetPosition({0, 0, 18});
        ASSERT_TRUE(RunUntil([&] { return dasher.IsDashing(); }, dasher.timeReloadTurboBite + 3));
        RunFrames(20);
        ASSERT_LT(level().GetLightStart(), daylight);
        if (killed)
            dasher.GetDmgByType(nullptr, Car::DamageType::Bomb, 1e6f, nullptr);
        else
            dasher.node().SetActive(false);
        // No frame runs between the stop and these checks, so the light and the effect must be put
        // right by the death or the switching off itself, not by a later update.
        EXPECT_FLOAT_EQ(level().GetLightStart(), daylight);
        EXPECT_FALSE(dasher.turboBiteSystem->IsBiting());
        EXPECT_FALSE(dasher.turboBiteSystem->biteEffectGO->IsActiveSelf());
        dasher.node().SetActive(false);
        car.node().SetActive(false);
    }
}

TEST_F(Bosses, TheBreederSendsGroupsWhilePlayLastsAndALastBroodAsSheDies) {
    AddParkedPlayer(0, {0, 0, -40});
    int spawned = 0;
    Car_Boss& breeder = AddBreeder(spawned);
    std::vector<int> groups;
    for (int group = 0; group < 3; ++group) {
        const int before = spawned;
        // The time between groups, and then enough for the largest group to come out one by one,
        // so that a turn sees a whole group.
        RunSeconds(breeder.timeToGenerateEnemy + breeder.maxEnemyPerSpawn * breeder.timeToGenerateEnemyPerSpawn);
        groups.push_back(spawned - before);
    }
    EXPECT_THAT(groups, testing::Each(testing::AllOf(testing::Ge(breeder.minEnemyPerSpawn),
                                                     testing::Le(breeder.maxEnemyPerSpawn))));

    const int before = spawned;
    breeder.GetDmgByType(nullptr, Car::DamageType::Bomb, 1e6f, nullptr);
    RunSeconds(1);
    // A group she had already called for may still be coming out beside the last brood.
    EXPECT_THAT(spawned - before,
                testing::AllOf(testing::Ge(breeder.countEnemiesSpawnAfterDeadBoss),
                               testing::Le(breeder.countEnemiesSpawnAfterDeadBoss + breeder.maxEnemyPerSpawn)));
    const RefList<Car_Enemy>& hunters = level().Enemy_Generator->GetAllEnemies();
    // The new enemies start near the ground, so a height above 2 can be reached only by being
    // thrown.
    EXPECT_TRUE(std::ranges::any_of(hunters, [](const Ref<Car_Enemy>& grub) { return grub->node().Position().y > 2; }))
        << "the last brood is thrown up";
}

TEST_F(Bosses, ABreederKilledWhileAGroupIsDueStillSendsItBesideHerLastBrood) {
    AddParkedPlayer(0, {0, 0, -40});
    int spawned = 0;
    Car_Boss& breeder = AddBreeder(spawned);
    // One second before the first group is due, so nothing has come out yet but a group is on its
    // way when she dies.
    RunSeconds(breeder.timeToGenerateEnemy - 1);
    ASSERT_EQ(spawned, 0);
    breeder.GetDmgByType(nullptr, Car::DamageType::Bomb, 1e6f, nullptr);
    RunSeconds(1 + breeder.maxEnemyPerSpawn * breeder.timeToGenerateEnemyPerSpawn);
    // The late group is sent while her wreck is still in the scene, so the wait above must not
    // outlast it.
    ASSERT_TRUE(breeder.node().IsActive()) << "her wreck is still there";
    // What remains after taking away the last brood, whose size is fixed, must be one ordinary
    // group.
    EXPECT_THAT(spawned - breeder.countEnemiesSpawnAfterDeadBoss,
                testing::AllOf(testing::Ge(breeder.minEnemyPerSpawn), testing::Le(breeder.maxEnemyPerSpawn)));
}

TEST_F(Bosses, TheEndOfPlayKillsALivingBreederWithoutAFreshBrood) {
    AddParkedPlayer(0, {0, 0, -40});
    int spawned = 0;
    Car_Boss& breeder = AddBreeder(spawned);
    RunSeconds(breeder.timeToGenerateEnemy - 1);
    // Ending play kills her too, but this death brings no brood, and the group due a second later
    // is dropped as well. The 3 s that follow would show either.
    level().Enemy_Generator->SetEndGame();
    EXPECT_TRUE(breeder.IsDeath);
    RunSeconds(3);
    EXPECT_EQ(spawned, 0);
}

using BossStage = LevelTest;

// The kill that completes the stage's only mission ends play before the breeder throws out her last brood.
TEST_F(BossStage, TheBreedersLastBroodComesAfterTheKillThatWinsTheStage) {
    // The missions are set before the level starts, so that the stage begins with them.
    FlatLevel::SetMissions({{.MissionType = Kind::BossKilled, .TargetCount = 1, .BossType = Car_Enemy_Boss_02}});
    StartLevel();
    auto& breeder = *AddEnemy({0, 0, 30}, Car_Enemy_Boss_02).node().Get<Car_Boss>();
    int brood = 0;
    breeder.OnSpawn.Add([&brood] { ++brood; });
    Kill(breeder);
    EXPECT_TRUE(level().HasEnded());
    RunSeconds(1);
    EXPECT_EQ(brood, breeder.countEnemiesSpawnAfterDeadBoss);
}

TEST_F(Bosses, EachCanBeKilledOnceAndHuntsOnlyThePlayer) {
    Car_Player& car = AddParkedPlayer(0, {0, 0, 9}, 180);
    for (const Pool::Enemy kind : {Car_Enemy_Boss_01, Car_Enemy_Boss_02, Car_Enemy_Boss_03}) {
        SCOPED_TRACE(EnumName(kind));
        Car_Enemy& boss = AddEnemy(kind, {});
        int deaths = 0;
        boss.Init([&](Car&) { ++deaths; });
        RunSeconds(1.5f);
        boss.FindTarget();
        EXPECT_EQ(boss.TargetToMove, Ref<Node>(car.node()));

        // A blow with no attacker takes its full amount, so this one leaves a single point of
        // health. The first bite of 10 then kills, and the second falls on a wreck and must not
        // report another death.
        boss.GetDmgByType(nullptr, Car::DamageType::Bomb, boss.HP_CurrentPoints - 1, nullptr);
        EXPECT_FALSE(boss.IsDeath);
        for (int blow = 0; blow < 2; ++blow)
            boss.GetDmgByType(nullptr, Car::DamageType::Eat, 10, car);
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(boss.Scraps_Container->IsActive()) << "it bursts";
        ASSERT_TRUE(RunUntil([&] { return !boss.node().IsActive(); }, boss.DeathDelay_Sec + 0.5f));
    }
}

TEST_F(Bosses, TheThirdBossDrivesInAndBites) {
    Car_Player& car = AddParkedPlayer(0, {0, 0, 14}, 180);
    // Added without the changes AddDasher makes, so it drives and bites with its own settings.
    AddEnemy(Car_Enemy_Boss_03, {});
    EXPECT_TRUE(RunUntil([&] { return car.HP_CurrentPoints < car.HP_StartPoints; }, 6));
}

} // namespace
} // namespace gm
