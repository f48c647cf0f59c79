/*
 * Checks the rules over the game's config data from both sides: the data as it stands must break
 * none of them, and a table of deliberate mistakes must each be named. A row of the table pairs a
 * piece of the expected message with a small function that spoils one thing in the live config.
 * Those functions write straight into the shared instances and undo nothing themselves, so a row
 * is only meaningful when it starts from unspoiled data. Both tests see the same choice of rules,
 * which the fixture hands to its base class as a filter on their names.
 */
#include "support/rule_test.h"

#include "gameplay/config/block_levels.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/spec_offers_events_to_show_config.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/config/weighted_probability_config.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/splash_controller.h"
#include "lab/validate/rule.h"

namespace gm {
namespace {

using Kind = Missions_Level::Type;

// Levels are counted from 1 in the messages and from 0 in the list, so Level(2) is Levels[1], the
// one the messages call 1_2. A number past the end throws from at() instead of spoiling some other
// memory. The reference leads into the shared config, which is how a breakage takes effect.
LevelsConfig::LevelClass& Level(int number) {
    return LevelsConfig::Instance().Packs.at(1).Levels.at(number - 1);
}

// Puts the given kinds, in the given order, on the first stage of level 1_2. Each gets a target of
// 1, so what varies between the rows is the mix of kinds and the endless flag.
void SetMissions(std::vector<Kind> kinds, bool isEndless) {
    LevelsConfig::Stage& stage = Level(2).Stages[0];
    stage.GenerationInfinitely = isEndless;
    // Without this the stage's own missions would stay in front of the new ones, and the order
    // under test would be a different one.
    stage.Missions.clear();
    for (const Kind kind : kinds)
        stage.Missions.push_back({.MissionType = kind, .TargetCount = 1});
}

// A message may stand in several rows when its rule can be broken in several ways: Ruby is
// followed once by a kill on an endless stage and once by a checkpoint on one that ends. Most
// edits miss by the smallest step, such as CardsCommon cut to 3 entries where 4 are needed, or one
// drone slot more than before with the upgrades left alone. A new row should spoil one thing only,
// so that the message it expects has one cause.
const Breakage kBreakages[] = {
    {"must stand alone", [] { SetMissions({Kind::EmemyKilled}, false); }},
    {"Ruby may only be followed", [] { SetMissions({Kind::Ruby, Kind::EmemyKilled}, true); }},
    {"Ruby may only be followed", [] { SetMissions({Kind::Ruby, Kind::CheckPoint}, false); }},
    {"FindKey may only be followed", [] { SetMissions({Kind::FindKey, Kind::EmemyKilled}, false); }},
    {"the pool keeps only the boss",
     [] {
         // Replaces the whole list, so the boss kill is the stage's single mission and the boss it
         // names is what is being tested.
         Level(2).Stages[1].Missions = {{.MissionType = Kind::BossKilled, .BossType = Pool::Enemy::Car_Enemy_Boss_01}};
     }},
    {"level 1_2 wave 0 sends no enemy", [] { Level(2).Waves[0].Enemies.clear(); }},
    {"Ruby: GoToFinish must be false", [] { MissionsConfig::instance().Missions[0].GoToFinish = true; }},
    {"no level opens 1_2", [] { Level(1).LevelsToOpen.clear(); }},
    {"level 1_2 cannot be reached", [] { Level(2).StarsToOpen = 4; }},
    {"stars there are", [] { DronsConfig::Instance().Drones[0].NeedStarsToUnlock = 1000; }},
    {"is on 2 levels", [] { Level(2).RocketPartID = Level(7).RocketPartID; }},
    {"costs 1000000 rubies, and the levels before it pay",
     [] { BlockLevels::Instance().LevelsBlockers[0].ResourceToUnlocks[0].Count = 1000000; }},
    {"asks for Alloy, which no level before it drops",
     [] {
         // Every pack and level is gone through because a single Alloy drop left on an early level
         // would still meet the demand. Drops of other resources stay.
         for (auto& pack : LevelsConfig::Instance().Packs)
             for (auto& level : pack.Levels)
                 std::erase_if(level.ResourcesList,
                               [](const auto& drop) { return EnumName(drop.ResourceType) == "Alloy"; });
     }},
    {"asks for golden keys, which the daily bonus never gives",
     [] { DailyBonusConfig::Instance().DailyBonusesList[5].ListProgressiveDailyBonuses[0].BonusType = {}; }},
    {"must be locked on a level of", [] { CarsData::Instance().Cars[1].CarLockedOn_LevelIndex = 1; }},
    {"values of Turn", [] { CarsData::Instance().Cars[2].Turn.pop_back(); }},
    {"Count DronSlotUnlock", [] { ++CarsData::Instance().Cars[2].DronesSlotsNum; }},
    {"cannot pay the starter's first tier", [] { CarsUpgrades::instance().Cars[0].Upgrades[0].Alloy = 1; }},
    {"no gadget has the Index", [] { Gadgets_Config::Instance().Magnet.Index = 9; }},
    {"the pool finds a bomb by its id", [] { Bombs_Config::Instance().Bombs[0].type = Pool::Bomb::bomb2; }},
    {"must be IsAnyWay", [] { GiftBoxesConfig::instance().GiftBoxes[0].Rewards[0].IsAnyWay = false; }},
    {"the weights add up to", [] { WeightedProbabilityConfig::Instance().datas[0].weight += 0.1f; }},
    {"CardsCommon needs 4 entries", [] { PremiumShopConfig::instance().CardsCommon.resize(3); }},
    {"may only give a premium car", [] { PremiumShopConfig::instance().SpecialOffers[1].carId = 1; }},
    {"would show twice",
     [] { SpecOffersEventsToShowConfig::instance().starsEvents[0].specOffers = {ShopItemType::VIP}; }},
    {"never as the last entry",
     [] { DailyBonusConfig::Instance().DailyBonusesList[6].ListProgressiveDailyBonuses.resize(1); }},
    {"never as its last entry", [] { WeeklyMissionsConfig::instance().LastRewardsLine.resize(1); }},
    {"no weekly mission has 0", [] { WeeklyMissionsConfig::instance().Missions[0].ID = 99; }},
    {"exactly ten panels", [] { CinemaConfig::instance().Panels.pop_back(); }},
    {"the version is missing", [] { GameConstants::instance().version.clear(); }},
    {"the tutorial's steps must run", [] { GameConstants::instance().TutorialStateAfterOpenGiftBox = 30; }},
    {"the tag \"Players\" must be \"Player\"", [] { GameConstants::instance().TagPlayer = "Players"; }},
    {"there is no text \"WEAVIL\"", [] { CarsData::Instance().Cars[0].Name = "WEAVIL"; }},
    {"there is no template \"Kars/weevil\"", [] { CarsData::Instance().Cars[0].Patch = "Kars/weevil"; }},
    {"\"Splash\" must go on to the map or the garage",
     [] {
         // This mistake lies in a scene and not in a config value: the splash scene's name gets a
         // builder whose controller goes on to Lobby.
         Scenes::Register(kSplashScene, [](Node& root) {
             root.AddChild("controller").Add<Splash_Controller>().loadScene = Game::Scenes::Lobby;
         });
     }},
};

// The first test is on a prefix, slash included, so "configs/cars" does not pass; the second wants
// the exact name, so "text/tables/cars" does not either.
bool IsChecked(std::string_view name) {
    return name.starts_with("config/") || name == "text/tables";
}

// A rule that IsChecked turns down is outside both tests, so a row for a rule of another group
// needs the filter widened first.
class ConfigRules : public RuleTest {
protected:
    ConfigRules() : RuleTest(IsChecked) {}
};

// Also the ground for the test below: a breach already present in the data could be mistaken for
// one that a breakage caused.
TEST_F(ConfigRules, TheGamesOwnDataObeysThem) {
    EXPECT_THAT(Breaches(), testing::IsEmpty());
}

TEST_F(ConfigRules, EachKindOfMistakeIsNamed) {
    ExpectEachNamed(kBreakages);
}

} // namespace
} // namespace gm
