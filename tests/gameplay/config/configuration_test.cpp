/*
 * Checks that the game's config tables load, answer lookups and combine with the player's save as
 * play expects. Tests reach the tables through their shared instances and edit them or the save in
 * place before asking for a result. Such edits last until the engine restarts, as the first test
 * shows, so a value set early in a test still holds further down. Lookups that miss are checked
 * twice, for the fallback they return and for the error they report.
 */
#include "support/game_test.h"

#include "app/launch.h"
#include "engine/core/assets.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/events_deficit_surplus_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/save/progress_records.h"

namespace gm {
namespace {

using Kind = Missions_Level::Type;
using Configuration = GameTest;

TEST_F(Configuration, AChangeEndsWithTheEngineAndABadFileStopsTheStart) {
    // Emptying the shared table stands for any edit a test might make; after the restart it has to
    // be filled from the files again.
    CarsData::Instance().Cars.clear();
    Restart();
    EXPECT_FALSE(CarsData::Instance().Cars.empty());

    Assets::Overlay(FixturePath("broken_config"));
    InstallGame();
    // The message has to lead straight to the mistake: the file, its line, the path to the field
    // and the value that was refused. Only LaunchGame is expected to throw, so the install stays
    // outside the lambda.
    EXPECT_THAT([] { LaunchGame(); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr(
                    "BlockLevels_Config.json:4: LevelsBlockers[0].ResourceToUnlocks[0].ResourceType: \"Gold\" is no")));
}

TEST_F(Configuration, TheCampaignHoldsWhatTheAchievementsAskFor) {
    size_t stars = 0;
    int bossLevels = 0;
    for (const int pack : {1, 2}) {
        for (const auto& level : LevelsConfig::Instance().GetPack(pack)->Levels) {
            stars += level.Stages.size();
            // The lookup gives null when the stage has no such mission, so the comparison adds 1
            // or 0. Only the first stage is asked, which counts a boss level once however many
            // stages it has.
            bossLevels += level.Stages[0].GetMissionByType(Kind::BossKilled) != nullptr;
        }
    }
    // These are lower bounds, so the campaign may grow without touching the test but may not
    // shrink below them.
    EXPECT_GE(stars, 180u);
    EXPECT_GE(bossLevels, 5);
}

TEST_F(Configuration, TheMapsBoxTurnsOnlyItsOwnLevelIntoAHunt) {
    LevelsConfig::LevelClass level;
    level.Level = 2;
    level.Stages = {
        {.RewardCurrency = 70,
         .Missions = {{.MissionType = Kind::FindKey},
                      {.MissionType = Kind::EmemyKilled, .TargetCount = 4, .TimeToArrow = 1}}},
        {.RewardCurrency = 90},
    };
    Progress::Levels& saved = Progress::levels();
    saved.BoxOnLevel_Pack = 1;
    saved.BoxOnLevel_Level = 2;
    // The arguments are the stage's index and then the pack. The box already points at this level
    // but is not active, so the second stage comes back as written, with 90.
    EXPECT_EQ(level.GetStage(1, 1).RewardCurrency, 90);
    saved.BoxOnLevel_Active = true;
    // The box is active now, but it lies in pack 1, so the same level number in pack 2 keeps its
    // own stage.
    EXPECT_EQ(level.GetStage(1, 2).RewardCurrency, 90);

    // In the box's pack even the second stage gives the hunt, which is made from the first stage:
    // its reward is 70, not 90.
    const LevelsConfig::Stage& hunt = level.GetStage(1, 1);
    const LevelsConfig::Mission& cleanUp = hunt.GetMission(1);
    EXPECT_EQ(hunt.RewardCurrency, 70);
    EXPECT_EQ(hunt.GetMission(0).MissionType, Kind::FindBox_onLevel);
    EXPECT_EQ(hunt.GetMission(0).TargetCount, 1);
    EXPECT_EQ(cleanUp.TargetCount, 4);
    // The mission after the box keeps its count of 4, while its arrow time goes from the 1 written
    // above to 90.
    EXPECT_EQ(cleanUp.TimeToArrow, 90);
    // The same address for either stage index shows that the level hands out one shared hunt and
    // not a new copy for each call.
    EXPECT_EQ(&level.GetStage(0, 1).GetMission(1), &cleanUp);
    // The hunt replaces the first mission in its own copy; the level's configured stage must stay
    // as it was.
    EXPECT_EQ(level.Stages[0].Missions[0].MissionType, Kind::FindKey);

    // A first stage with no missions still hides the box.
    level.Stages[0].Missions.clear();
    // The hunt follows the edit made just above, so it is worked out anew from the first stage.
    // The size is asserted first because the next line reads mission 0.
    ASSERT_EQ(level.GetStage(0, 1).Missions.size(), 1u);
    EXPECT_EQ(level.GetStage(0, 1).GetMission(0).MissionType, Kind::FindBox_onLevel);
}

TEST_F(Configuration, LookupsThatMissSaySoAndFallBack) {
    const LevelsConfig& levels = LevelsConfig::Instance();
    EXPECT_EQ(levels.GetLevelInfo(1, 500), nullptr);
    ExpectError("GetLevel | NOT FOUND 1_500");
    EXPECT_EQ(levels.GetPackLevelsByRocketPartID(500), LevelsConfig::PackAndLevel{});
    ExpectError("Rocket part id | NOT FOUND 500");

    MissionsConfig& missions = MissionsConfig::instance();
    // An unlisted state falls back to the first icon in the list.
    EXPECT_EQ(missions.GetIco_Preloader(Game::GameState::Cinema), missions.PreloaderIcos[0].Ico);
    ExpectError("wrong state Cinema");
    missions.Missions.clear();
    EXPECT_EQ(missions.GetCaption(Kind::none), "NONE");
    EXPECT_EQ(missions.GetDescription(Kind::Ruby) + missions.GetCaption(Kind::Ruby), "");
    // Three lookups on an emptied list leave exactly one entry, so misses are filled in without
    // piling up.
    EXPECT_EQ(missions.Missions.size(), 1u);
}

TEST_F(Configuration, ATiersPricesAreScaledDownwardAndAllMustBeHeld) {
    CarsUpgrades::Car line;
    line.PriceMultiplier = 1.5f;
    // Times 1.5 these become 499.5, 3, 6, 9 and 12; only the first has a fraction, and it is
    // dropped to give 499.
    line.Upgrades = {{.Currency = 333, .Alloy = 2, .Chems = 4, .Energycell = 6, .Electronics = 8}};
    Progress::Game& held = Progress::game();
    // The pairs hold references, so writing `amount` below changes the save itself.
    const std::pair<int&, int> exact[] = {
        {held.Currency, 499}, {held.Alloy, 3}, {held.Chems, 6}, {held.Energycell, 9}, {held.Electronics, 12}};
    for (const auto& [amount, price] : exact)
        amount = price;

    EXPECT_TRUE(line.IsEnoughResources(0));
    for (const auto& [amount, price] : exact) {
        // One short of a single price must be enough to refuse. The amount is put back afterwards,
        // so each pass tests one resource alone.
        amount = price - 1;
        EXPECT_FALSE(line.IsEnoughResources(0)) << price;
        amount = price;
    }
}

TEST_F(Configuration, AmountsFollowThePlayersProgress) {
    GameConstants& constants = GameConstants::instance();
    // Each entry is a number of stars and a factor. 5 stars lie below the first entry and still
    // give 1, 29 stay with the entry for 10, and at 30 the later of the two equal entries wins
    // with 3.
    constants.MultiplieRewardsFromGiftBoxes = {{10, 1}, {30, 2}, {30, 3}};
    for (const auto& [stars, factor] : {std::pair{5, 1}, {29, 1}, {30, 3}}) {
        Progress::game().Stars = stars;
        EXPECT_EQ(constants.GetCurrentMultiplieReward()->KoefMultiplieRewardRubies, factor);
    }

    PremiumShopConfig::SpecOffer cards;
    cards.cardCarId = 1;
    Progress::cars().GetCarInfo(1)->UpgradeCards_Level = 2;
    EXPECT_EQ(cards.CardCarQuantity(), 25);

    using Drop = ResourcesCollectibles_Controller::Type;
    auto& surplus = EventsDeficitSurplusConfig::Instance().eventsDeficitSurplus.at(0);
    surplus.typeWeightAndKoefs = {{WeightedProbability::TypeWeight::Alloy, 1.5f}};
    // The event is set up but not yet current, so 40 stays 40. The extra parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((LevelsConfig::Resource{Drop::Alloy, 40}.Percent()), 40);
    Progress::game().currentDeficitSuplusId = surplus.id;
    // With the event current, alloy goes to 40 * 1.5 = 60, while turbo, which the event does not
    // list, stays at 40.
    EXPECT_EQ((LevelsConfig::Resource{Drop::Alloy, 40}.Percent()), 60);
    EXPECT_EQ((LevelsConfig::Resource{Drop::Turbo, 40}.Percent()), 40);
}

TEST_F(Configuration, ADayWhoseCarIsOwnedHasNoRewardUntilItIsCollected) {
    const DailyBonusConfig& daily = DailyBonusConfig::Instance();
    const auto* car = daily.GetBonusByDayNumber(7);
    ASSERT_EQ(car->BonusType, RewardKind::Car);

    Progress::cars().GetCarInfo(car->Id)->Buyed = true;
    EXPECT_EQ(daily.GetBonusByDayNumber(7), nullptr);
    ExpectError("DailyBonus [ day 7 ] == NULL");
    // Once day 7 counts as collected, the same entry is returned again although the car is owned,
    // so a collected day can still be shown.
    Progress::game().DaysCollected_DailyBonus = 7;
    EXPECT_EQ(daily.GetBonusByDayNumber(7), car);
}

TEST_F(Configuration, RandomPicksStayAmongWhatIsAllowed) {
    // Four picks are asked for but only two indexes exist, so both come back once and nothing is
    // repeated to fill the number.
    EXPECT_THAT(PremiumShopConfig::Get_NewCommonIndexes(4, 2), testing::UnorderedElementsAre(0, 1));
    const std::vector<int> four = PremiumShopConfig::Get_NewCommonIndexes(4, 5);
    // A set drops duplicates, so a size of 4 proves that four different indexes were picked out of
    // the five.
    EXPECT_EQ(std::set(four.begin(), four.end()).size(), 4u);

    CarsData& data = CarsData::Instance();
    for (CarsData::Car& car : data.Cars)
        car.CardUpg_CanDropFromBox = false;
    // With no car allowed to drop, the answer is 0 and not a random car.
    EXPECT_EQ(data.GetRandomCardId(), 0);
    data.Cars[3].CardUpg_CanDropFromBox = true;
    // Only one car is allowed now, which makes the random pick certain.
    EXPECT_EQ(data.GetRandomCardId(), data.Cars[3].ID);
}

} // namespace
} // namespace gm
