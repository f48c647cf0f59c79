// The save that `autoplay all` gives each stage: what a player who has won every stage before it once would have.

#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/campaign_outfit.h"
#include "support/game_test.h"

namespace gm::lab {
namespace {

using CampaignOutfit = GameTest;

TEST_F(CampaignOutfit, StagesComeInCampaignOrderWithTheStarsBeforeThem) {
    const std::vector<CampaignStage> stages = CampaignStages();
    ASSERT_GT(stages.size(), 5u);
    EXPECT_EQ(stages.front().Name(), "1_1:0");
    for (size_t i = 0; i < stages.size(); ++i) {
        EXPECT_NE(stages[i].Pack, 0) << "the tutorial's pack is no part of the campaign";
        EXPECT_EQ(stages[i].StarsBefore, static_cast<int>(i));
    }
}

// Late in the campaign the stars have opened the bombs that cost no real money: the last of them is bought and
// fitted, and the levels before are complete.
TEST_F(CampaignOutfit, ALateStageBringsTheStarsAndTheLastBombTheyOpen) {
    const CampaignStage late = CampaignStages().back();
    PrepareSaveAtStage(late);
    EXPECT_EQ(Progress::game().Stars, late.StarsBefore);
    const auto* first = Progress::levels().GetLevel(1, 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Complate || (late.Pack == 1 && late.Level == 1));

    int expected = 0, bestStars = -1;
    for (const auto& bomb : Bombs_Config::Instance().Bombs) {
        if (bomb.UnlockType == GadgetUnlockType::ByStars && bomb.NeedStarsToUnlock <= late.StarsBefore &&
            bomb.NeedStarsToUnlock >= bestStars) {
            expected = bomb.ID;
            bestStars = bomb.NeedStarsToUnlock;
        }
    }
    EXPECT_EQ(Progress::cars().GetCurrentCar()->BombID, expected);
    EXPECT_TRUE(Progress::bombs().GetBomb(expected)->Buyed);
}

// The map's Play starts only a level that a first win has unlocked. Past a level's first stage, the levels that it
// opens are unlocked, as are those that every level before it opens; the last stage of a level leads to the next.
TEST_F(CampaignOutfit, TheLevelsThatTheStagesBeforeOpenedAreUnlocked) {
    const std::vector<CampaignStage> stages = CampaignStages();
    const auto last = std::ranges::find_if(stages, [](const CampaignStage& stage) { return stage.Stage > 0; });
    ASSERT_NE(last, stages.end());
    for (const CampaignStage& stage : {*last, stages.back()}) {
        SCOPED_TRACE(stage.Name());
        PrepareSaveAtStage(stage);
        for (const CampaignStage& won : stages) {
            if (won.StarsBefore >= stage.StarsBefore)
                break;
            for (const auto& next : LevelsConfig::Instance().GetLevelInfo(won.Pack, won.Level)->LevelsToOpen)
                EXPECT_FALSE(Progress::levels().GetLevel(next.Pack, next.Level)->Locked)
                    << next.Pack << "_" << next.Level << ", opened by " << won.Name();
        }
    }
}

// The map places its gift box on a complete level whose boss is not beaten: a save late in the campaign marks only the
// boss levels so, and has levels for the box.
TEST_F(CampaignOutfit, OnlyBossLevelsAreMarkedBeatenAndTheMapCanPlaceItsBox) {
    const CampaignStage late = CampaignStages().back();
    PrepareSaveAtStage(late);
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            const auto* saved = Progress::levels().GetLevel(pack.Pack, level.Level);
            if (!saved || !saved->Complate)
                continue;
            const bool isBoss = level.Stages[0].Missions[0].MissionType == Missions_Level::Type::BossKilled;
            EXPECT_EQ(saved->IsKilledBoss, isBoss) << pack.Pack << "_" << level.Level;
        }
    }
    Progress::game().Stars = std::max(Progress::game().Stars, LevelsConfig::Instance().BoxOnMap_StarsToStart);
    EXPECT_TRUE(Progress::levels().TryGenerateGiftBoxOnLevel());
    EXPECT_GT(Progress::levels().BoxOnLevel_Pack, 0);
}

// The car's tiers are bought with the stages' rewards alone: none at the start, some at the end, and never more rubies
// spent on the car driven than the stages before have paid.
TEST_F(CampaignOutfit, TiersArePaidForWithTheRewardsOfTheStagesBefore) {
    const std::vector<CampaignStage> stages = CampaignStages();
    for (const CampaignStage& stage : {stages.front(), stages.back()}) {
        SCOPED_TRACE(stage.Name());
        int earned = 0;
        for (const CampaignStage& before : stages) {
            if (before.StarsBefore < stage.StarsBefore)
                earned += LevelsConfig::Instance()
                              .GetLevelInfo(before.Pack, before.Level)
                              ->Stages[before.Stage]
                              .RewardCurrency;
        }
        PrepareSaveAtStage(stage);
        const auto& car = *Progress::cars().GetCurrentCar();
        const auto& line = *CarsUpgrades::instance().GetCarUpgrades(Progress::game().CurrentCarId);
        int spent = 0;
        for (int tier = 0; tier < car.ActiveLevel_Upgrade; ++tier)
            spent += line.GetUpgradePrice_Currency(tier);
        EXPECT_LE(spent, earned);
        EXPECT_EQ(car.ActiveLevel_Upgrade > 0, stage.StarsBefore > 0);
    }
}

// A car that a boss frees is the player's from the next stage on, and newer than any the stars have opened.
TEST_F(CampaignOutfit, ACarFreedByABossIsHeldAfterItsLevel) {
    const std::vector<CampaignStage> stages = CampaignStages();
    // The stage after each such level.
    std::vector<std::pair<CampaignStage, int>> afterBosses;
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        const auto last = std::ranges::find_if(stages.rbegin(), stages.rend(), [&](const CampaignStage& stage) {
            return stage.Pack == car.CarLockedOn_PackIndex && stage.Level == car.CarLockedOn_LevelIndex;
        });
        if (car.UnlockType == CarsData::Car::CarUnlockType::ByMap && last != stages.rend() && last != stages.rbegin())
            afterBosses.emplace_back(*std::prev(last), car.ID);
    }
    ASSERT_FALSE(afterBosses.empty());
    for (const auto& [next, carId] : afterBosses) {
        SCOPED_TRACE(next.Name());
        ASSERT_TRUE(NewestHeldCar(next.StarsBefore));
        EXPECT_EQ(NewestHeldCar(next.StarsBefore)->ID, carId);
        const CarsData::Car* before = NewestHeldCar(next.StarsBefore - 1);
        EXPECT_TRUE(!before || before->ID != carId) << "held before its boss was beaten";
    }
}

// A new car waits in the garage until its tiers make it the stronger: on no stage is the car driven weaker than the one
// driven on the stage before.
TEST_F(CampaignOutfit, TheCarDrivenNeverGetsWeaker) {
    float before = 0;
    for (const CampaignStage& stage : CampaignStages()) {
        if (stage.Stage != 0)
            continue;
        SCOPED_TRACE(stage.Name());
        const PlayerKit kit = PrepareSaveAtStage(stage);
        const float strength = CarStrength(kit.Car, kit.Tiers);
        EXPECT_GE(strength, before);
        before = strength;
    }
}

} // namespace
} // namespace gm::lab
