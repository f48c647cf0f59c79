#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/game/pool.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/results/hud_results.h"
#include "gameplay/hud/results/hud_set_resources_result.h"
#include "gameplay/hud/results/level_reward.h"
#include "gameplay/level/revive_level.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/services/game_center.h"
#include "lab/driver/player.h"
#include "platform/achievements.h"
#include "support/level_test.h"

namespace gm {
namespace {

using LevelEnd = LevelTest;

std::vector<std::string> UnlockedAchievements() {
    std::vector<std::string> titles;
    for (const Achievements::Entry& entry : Achievements::Entries()) {
        if (entry.Unlocked)
            titles.push_back(entry.What.Title);
    }
    return titles;
}

// A stage that ends at the finish has had its moment there; the others wait a second and a half.
TEST_F(LevelEnd, TheResultsOfAWinComeAfterASecondAndAHalfOrATenthAtTheFinish) {
    for (const auto [kind, seconds] : {std::pair{Kind::Ruby, 1.5}, {Kind::SubMission_GoToHelicopter, 0.1}}) {
        SCOPED_TRACE(EnumName(kind));
        FlatLevel::SetMissions({{.MissionType = kind, .TargetCount = 1}});
        StartLevel();
        level().Missions->AddMissionCounter(kind, 1);
        level().Missions->AllMissionComplete(); // the copter's pick-up, at a finish
        const double won = Time::Now();
        const Animator& results = *level().HUD->Results->ShowAnimator;
        ASSERT_TRUE(RunUntil([&] { return results.GetBool("is_ON"); }, 3));
        EXPECT_NEAR(Time::Now() - won, seconds, 0.02);
    }
}

TEST_F(LevelEnd, OnlyTheFirstDefeatOfALevelsBossCounts) {
    FlatLevel::SetMissions(
        {{.MissionType = Kind::BossKilled, .TargetCount = 1, .BossType = Pool::Enemy::Car_Enemy_Boss_03}});
    for (int run = 0; run < 2; ++run) {
        StartLevel();
        Kill(AddEnemy({0, 0, 30}, Pool::Enemy::Car_Enemy_Boss_03));
        RunSeconds(3);
        EXPECT_TRUE(Progress::levels().GetCurrentLevel()->IsKilledBoss);
        EXPECT_EQ(Progress::game().BossKilled, 1);
    }
}

// The lifetime count of bosses beaten picks the achievement: the first to the fifth have one each, later ones none.
TEST_F(LevelEnd, EachOfTheFirstFiveBossesBeatenUnlocksItsAchievement) {
    GameCenter::Init();
    FlatLevel::SetMissions(
        {{.MissionType = Kind::BossKilled, .TargetCount = 1, .BossType = Pool::Enemy::Car_Enemy_Boss_03}});
    for (const auto& [before, unlocked] : {std::pair{0, "Strongman"}, {3, "Juggernaut"}, {4, "Ninja"}, {5, ""}}) {
        SCOPED_TRACE(fmt::format("{} beaten before", before));
        Progress::game().BossKilled = before;
        StartLevel();
        Progress::levels().GetCurrentLevel()->IsKilledBoss = false;
        const std::vector<std::string> was = UnlockedAchievements();
        Kill(AddEnemy({0, 0, 30}, Pool::Enemy::Car_Enemy_Boss_03));
        RunSeconds(3);
        std::vector<std::string> now = UnlockedAchievements();
        std::erase_if(now, [&](const std::string& title) { return std::ranges::count(was, title) > 0; });
        EXPECT_EQ(now, *unlocked ? std::vector<std::string>{unlocked} : std::vector<std::string>{});
    }
}

// With offers due at the 1st, 3rd and 5th failure, the failures count round and round in fives.
TEST_F(LevelEnd, TheOffersForFailuresComeRoundAgainAfterTheHighestCount) {
    using Event = Progress::PremiumShop::SpecOfferEventCached;
    std::vector<int> offered;
    for (int failure = 1; failure <= 10; ++failure) {
        Progress::PremiumShop& shop = Progress::premShop();
        shop.specOfferEventsCacheds.clear();
        for (const auto [target, offer] :
             {std::pair{1, ShopItemType::Mega_Pack}, {3, ShopItemType::Extra_Pack}, {5, ShopItemType::Mega_Pack}})
            shop.specOfferEventsCacheds.push_back({Event::TypeSpecOfferEvent::FailLevels, target, {offer}});
        shop._itemVisual_SpecOffers.clear();
        Progress::game().Stars = 100; // offers wait for a few stars
        Progress::game().countFailLevels = failure - 1;
        StartLevel();
        Kill(player(), nullptr);
        ASSERT_TRUE(RunUntil([] { return level().Revive->ReviveProcess; }));
        level().Revive->NotRevive();
        EXPECT_EQ(Progress::game().countFailLevels, failure);
        if (shop._itemVisual_SpecOffers.Count() > 0)
            offered.push_back(failure);
    }
    EXPECT_THAT(offered, testing::ElementsAre(1, 3, 5, 6, 8, 10));
}

// A game killed on the results, before its reward is taken, has saved nothing more since the level loaded: what the
// preferences hold then is what the next start reads. The won stage, its star and the run's takings at their plain
// worth must be among it; a lost run's share too. The take then adds only what a video multiplies and what was picked
// up since, and pays nothing twice.
TEST_F(LevelEnd, AStageAndItsTakingsAreSavedByTheTimeItsResultsShow) {
    FlatLevel::SetMissions({{.MissionType = Kind::Ruby, .TargetCount = 1}});
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin ? "win" : "loss");
        StartLevel();
        const int stage = Progress::levels().GetCurrentLevel()->StageCurrent, stars = Progress::game().Stars;
        const int rubies = Progress::game().Currency, alloy = Progress::game().Alloy;
        const int reward = level().StageInfo().RewardCurrency;
        const int banked = (isWin ? reward : LevelReward::AfterLoss(reward)) + 7;
        Progress::game().Results_MultiplierStandartShows = 0; // not the rare fivefold
        level().Currency = 7;
        level().Alloy = 2;
        if (isWin) {
            level().Missions->AddMissionCounter(Kind::Ruby, 1);
        } else {
            Kill(player(), nullptr);
            ASSERT_TRUE(RunUntil([] { return level().Revive->ReviveProcess; }));
            level().Revive->NotRevive();
        }
        HUD_Results& results = *level().HUD->Results;
        ASSERT_TRUE(RunUntil([&] { return results.ShowAnimator->GetBool("is_ON"); }, 3));
        RunFrames();

        Progress::instance().LoadAllFields(); // as the next start would, from what was written
        EXPECT_EQ(Progress::levels().GetCurrentLevel()->StageCurrent, stage + (isWin ? 1 : 0));
        EXPECT_EQ(Progress::game().Stars, stars + (isWin ? 1 : 0));
        EXPECT_EQ(Progress::game().Currency - rubies, banked);
        EXPECT_EQ(Progress::game().Alloy - alloy, 2);

        ++level().Alloy; // picked up by the car coasting on
        level().HUD->ResultGetReward(true, isWin, false);
        level().HUD->ResultGetReward(true, isWin, false);
        EXPECT_EQ(Progress::game().Currency - rubies, banked * LevelReward::kUsualMultiplier);
        EXPECT_EQ(Progress::game().Alloy - alloy, 3) << "only rubies are multiplied, and a late pick-up is paid once";
        ASSERT_TRUE(RunUntilScene("map_v2"));
    }
}

// What the car takes is paid: once the run is over, a ruby under the car that coasts on after the winning kill, or
// under its wreck, is left lying, and the results pay what they show.
TEST_F(LevelEnd, ARubyReachedAfterTheEndIsNotTakenUnpaid) {
    FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 1}}, true);
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin ? "win" : "loss");
        StartLevel();
        const int before = Progress::game().Currency;
        if (isWin) {
            Kill(AddEnemy({0, 0, 30}));
        } else {
            Kill(player(), nullptr);
            ASSERT_TRUE(RunUntil([] { return level().Revive->ReviveProcess; }));
            level().Revive->NotRevive();
        }
        ASSERT_FALSE(*Level_Controller::IsGamePlay);
        Pool::GetRuby()->SetPosition(player().node().Position() + Vec3::Up * 0.5f);
        RunSeconds(1);
        EXPECT_EQ(level().Currency, 0);

        const Label& shown = *level().HUD->Results->Resources->Ruby_Text;
        ASSERT_TRUE(RunUntil([&] { return shown.node().IsActive(); }, 8));
        level().HUD->ResultGetReward(false, isWin, false);
        EXPECT_EQ(ToText(Progress::game().Currency - before), shown.Text());
        // The reward leads to the map; the next round's level is asked for once it is there.
        ASSERT_TRUE(RunUntilScene("map_v2"));
    }
}

// What the results pay is written in the frame its button is pressed, not with the scene that it leads to: a game
// killed on the way out keeps the reward of a stage that it already holds as won.
TEST_F(LevelEnd, TheRewardIsWrittenInTheFrameItIsTaken) {
    FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 1}}, true);
    for (const std::string_view button : {"TakeReward_But", "Restart_But"}) {
        SCOPED_TRACE(button);
        StartLevel();
        const int before = Progress::game().Currency;
        level().Alloy = 2;
        if (button == "TakeReward_But") {
            Kill(AddEnemy({0, 0, 30}));
        } else {
            Kill(player(), nullptr);
            ASSERT_TRUE(RunUntil([] { return level().Revive->ReviveProcess; }));
            level().Revive->NotRevive();
        }
        Player(*this).Tap(button, 20);
        const Progress::Game paid = Progress::game();
        ASSERT_GT(paid.Currency, before);
        Progress::instance().LoadAllFields(); // as the next start would, from what was written
        EXPECT_EQ(Progress::game().Currency, paid.Currency);
        EXPECT_EQ(Progress::game().Alloy, paid.Alloy);
        // Taking leads to the map, and the next round's level is asked for once it is there; a restart comes last.
        ASSERT_TRUE(button == "Restart_But" || RunUntilScene("map_v2"));
    }
}

} // namespace
} // namespace gm
