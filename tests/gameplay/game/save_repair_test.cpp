/*
 * Damages a save or the configuration and checks that start-up repairs the first and reports the
 * second. Most tests write impossible values straight into the progress records, run one of the
 * game's checks and read the same records again. The repair has to change these records in place,
 * and its limits follow the configuration, so the expected values are taken from the lists' sizes
 * where possible.
 */
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_records.h"
#include "support/game_test.h"

namespace gm {
namespace {

// Cars won by a feat: killing the boss that guards one, the seventh day's bonus and the last
// weekly reward.
constexpr int kBossCar = 1;
constexpr int kDailyCar = 4;
constexpr int kWeeklyCar = 8;

class SaveRepair : public GameTest {
protected:
    Progress::Game& game = Progress::game();
    Progress::Cars& cars = Progress::cars();
};

TEST_F(SaveRepair, ANewSaveCanStartPlaying) {
    // GetBuyedCar gives the number of cars owned, not an id.
    EXPECT_EQ(cars.GetBuyedCar(), 1);
    EXPECT_TRUE(Progress::bombs().GetBomb(cars.GetCurrentCar()->BombID)->Buyed);
    EXPECT_TRUE(Progress::levels().IsUnlockedLevel(1, 1));
    EXPECT_FALSE(Progress::levels().IsUnlockedLevel(1, 2));
    EXPECT_FALSE(game.IsRocketWasRestored());
    EXPECT_EQ(Progress::cinema().cinematics.Count(), 9);
    EXPECT_GT(
        game.weightedProbability.GetDataByType(WeightedProbability::TypeWeight::Revive)->DynamicWeightedProbability(),
        0);
}

TEST_F(SaveRepair, WhatPointsOutsideTheConfigurationIsBroughtBack) {
    // The configuration has no car 77, so owning it must not be enough to keep it as the current
    // one; the choice falls back to car 0.
    cars.List.push_back({.ID = 77, .Buyed = true});
    game.CurrentCarId = 77;
    cars.GetCarInfo(0)->SetGun(9, 1);
    Progress::levels().GetLevel(1, 1)->StageCurrent = 99;
    Progress::levels().GetLevel(1, 2)->StageCurrent = -3;
    Progress::weeklyMission().WeekEndReward_Index = -2;
    game.LevelTimePickLockingGiftBox = -9;
    game.DaysCollected_DailyBonus = 99;
    game.GetProgressDailyBonusArrByDayNumber(1)->CurrentIndexBonus = -1;
    // NaN fails every comparison, so a test for values below zero would let it through.
    game.weightedProbability.weightedProbabilitiesDatas[0]._dynamicWeightedProbability = NAN;
    game.Currency = -1;
    game.Electronics = -50;
    game.ReviveCount = -2;

    Splash_Controller::InitGame();
    EXPECT_EQ(game.Currency, 0);
    EXPECT_EQ(game.Electronics, 0);
    EXPECT_EQ(game.ReviveCount, 0) << "a debt of revives would swallow the next ones won";
    EXPECT_EQ(game.CurrentCarId, 0);
    EXPECT_EQ(cars.GetCarInfo(0)->GetTurretBySlotID(9), nullptr);
    EXPECT_EQ(Progress::levels().GetLevel(1, 1)->StageCurrent + 1,
              std::ssize(LevelsConfig::Instance().GetLevelInfo(1, 1)->Stages));
    EXPECT_EQ(Progress::levels().GetLevel(1, 2)->StageCurrent, 0);
    EXPECT_EQ(Progress::weeklyMission().WeekEndReward_Index, 0);
    // This level's lowest value is -1, not 0 as for the indices around it.
    EXPECT_EQ(game.LevelTimePickLockingGiftBox, -1);
    // A number of days, not an index, so its upper limit is the list's full size.
    EXPECT_EQ(game.DaysCollected_DailyBonus, std::ssize(DailyBonusConfig::Instance().DailyBonusesList));
    EXPECT_EQ(Progress::levels().GetCurIndextDailyBonusByDay(1), 0);
    EXPECT_GT(game.weightedProbability.weightedProbabilitiesDatas[0].DynamicWeightedProbability(), 0);

    // and from above
    Progress::weeklyMission().WeekEndReward_Index = 99;
    game.LevelTimePickLockingGiftBox = std::numeric_limits<int>::max();
    Splash_Controller::InitGame();
    // An index stops at the last reward, one below the size, whereas the lock-picking level may
    // equal the size of its list.
    EXPECT_EQ(Progress::weeklyMission().WeekEndReward_Index + 1,
              std::ssize(WeeklyMissionsConfig::instance().LastRewardsLine));
    EXPECT_EQ(game.LevelTimePickLockingGiftBox, std::ssize(GameConstants::instance().LevelsTimePickLocking));
}

TEST_F(SaveRepair, OnlyEarnedCarsStayOwned) {
    // Hands over the three special cars, selects the boss's and runs the repair, so both calls
    // start from the same claims and differ just in what the progress proves.
    const auto ownedAfterRepair = [&] {
        for (const int id : {kBossCar, kDailyCar, kWeeklyCar})
            cars.GetCarInfo(id)->Buyed = true;
        game.CurrentCarId = kBossCar;
        Game::Instance().Check_BuyedCar_Bug();
        return cars.GetBuyedCar();
    };
    // Nothing has been earned yet: the starting car alone is left, and the selection moves back to
    // it.
    EXPECT_EQ(ownedAfterRepair(), 1);
    EXPECT_EQ(game.CurrentCarId, 0);

    const CarsData::Car& captive = *CarsData::Instance().GetCarData(kBossCar);
    // The proof for the boss's car is a kill in the level that the configuration ties the car to,
    // so it is looked up and not written out.
    Progress::levels().GetLevel(captive.CarLockedOn_PackIndex, captive.CarLockedOn_LevelIndex)->IsKilledBoss = true;
    // Index 0 means that the first bonus of day 7 has been collected.
    game.GetProgressDailyBonusArrByDayNumber(7)->LastIndexCollectedBonus = 0;
    Progress::weeklyMission().WeekEndReward_Index = std::ssize(WeeklyMissionsConfig::instance().LastRewardsLine) - 1;
    // The starting car and the three now earned.
    EXPECT_EQ(ownedAfterRepair(), 4);
    EXPECT_EQ(game.CurrentCarId, kBossCar);
}

TEST_F(SaveRepair, StatsAndSlotsFollowTheTiersBought) {
    using enum CarsUpgrades::Type;
    CarsData::Instance().Cars[0].GadgetsSlotsNum = 2;
    // The number of tiers bought decides everything below. Three tiers hold HP twice, Speed once
    // and one slot, so the car gets levels 2 and 1 and its first gadget slot.
    CarsUpgrades::instance().Cars[0].Upgrades = {
        {.List = {HP}}, {.List = {HP, GadgetSlotUnlock}}, {.List = {Speed}}, {.List = {GadgetSlotUnlock}}};
    Progress::Cars::Car& car = *cars.GetCarInfo(0);
    car.ActiveLevel_Upgrade = 3;
    // No tier offers Turbo, so the stored 50 has to go back to 0: levels are counted afresh from
    // the tiers, not merely limited.
    car.Turbo_Level = 50;
    Game::Instance().CheckValidProgress_CarsUpgrades();
    EXPECT_EQ(std::tuple(car.HP_Level, car.Speed_Level, car.Turbo_Level), std::tuple(2, 1, 0));
    EXPECT_TRUE(car.Gadgets[0].IsActive);
    EXPECT_FALSE(car.Gadgets[1].IsActive);

    // Cut to the four tiers there are, the last of which opens the second slot.
    car.ActiveLevel_Upgrade = 99;
    Game::Instance().CheckValidProgress_CarsUpgrades();
    EXPECT_TRUE(car.Gadgets[1].IsActive);
    EXPECT_EQ(car.ActiveLevel_Upgrade, 4);

    // The lowest int shows that the limit holds without arithmetic that could overflow. With no
    // tiers left, the slot opened before is closed again.
    car.ActiveLevel_Upgrade = std::numeric_limits<int>::min();
    Game::Instance().CheckValidProgress_CarsUpgrades();
    EXPECT_EQ(car.ActiveLevel_Upgrade, 0);
    EXPECT_FALSE(car.Gadgets[0].IsActive);
}

TEST_F(SaveRepair, TheDataCheckNamesWhatIsBroken) {
    // Two unrelated faults are planted and one call must report both, so the check may not stop at
    // the first.
    GameConstants::instance().LevelsTimePickLocking = {0.02f};
    CarsData::Instance().Cars[0].Speed.push_back(1);
    EXPECT_FALSE(Game::Instance().CheckValidData());
    ExpectError("[CheckCorrectData] LevelsTimePickLocking[0] != 0.01");
    ExpectError("Count Speed in CarsUpgrades(Config)");
}

TEST_F(SaveRepair, TheDataCheckComparesACarWithItsTemplate) {
    // Without upgrades and with a single car, the faults planted below are easy to tell apart.
    CarsUpgrades::instance().Cars.clear();
    CarsData::Instance().Cars = {{.Name = "Runt", .Patch = "runt", .DronesSlotsNum = 1}};
    CarsData::Car& car = CarsData::Instance().Cars[0];
    size_t lostScraps = 0;
    // The builder holds lostScraps by reference and runs again for each check, so changing the
    // variable later changes the next car that is built.
    Templates::Register("runt", [&](Node& root) {
        auto& player = root.Add<Car_Player>();
        // One point for the one drone slot configured above, which the first check needs in order
        // to pass.
        player.DronPoints.resize(1);
        player.Scraps.resize(lostScraps);
    });
    const auto expectBreach = [this](std::string_view text) {
        EXPECT_FALSE(Game::Instance().CheckValidData());
        ExpectError(text);
    };
    EXPECT_TRUE(Game::Instance().CheckValidData());

    // The breaches pile up from here on: earlier ones stay, and each step looks for the message
    // that its own change adds.
    lostScraps = 1;
    expectBreach("lost car scrap  - Runt");
    car.RamsSlotsNum = 1;
    expectBreach("Ram Connector == null ReferenceRunt");
    // The upgrades are empty, so no tier unlocks the turret slot that the car now claims.
    car.TurretsSlotsNum = 1;
    expectBreach("Runt Count TurretSlotUnlock");
}

} // namespace
} // namespace gm
