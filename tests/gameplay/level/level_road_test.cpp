// A stage played through its heads-up display: its win, its loss, the revive and the reward.

#include "engine/scene/scenes.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/results/hud_results.h"
#include "gameplay/hud/results/level_reward.h"
#include "gameplay/level/revive_level.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/player.h"
#include "support/house_video.h"
#include "support/level_test.h"

#include <limits>

namespace gm {
namespace {

constexpr float kResultsSeconds = 20; // from the end of play until the reward can be taken

// The tests lean on one order: start the stage, read the purse and the stage's reward while the
// level is still running, then end play and press a results button. Both kinds of figure are
// needed up front, since the press changes the purse and the reward is read from the level itself.
class LevelRoad : public LevelTest {
protected:
    // Two still enemies and a kill mission for both: killing them wins.
    void StartHunt() {
        FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 2}}, true);
        StartLevel();
        // Assigned, not appended: a test that starts a second hunt drops its pointers to the first
        // level's enemies.
        _prey = {&AddEnemy({10, 0, 10}), &AddEnemy({-10, 0, 10})};
    }
    void KillPrey() {
        for (Car_Enemy* enemy : _prey)
            Kill(*enemy);
    }
    void KillPlayer() { Kill(player(), nullptr); }
    int Rubies() const { return Progress::game().Currency; }
    int StageReward() const { return level().StageInfo().RewardCurrency; }

    Player person{*this};
    std::vector<Car_Enemy*> _prey;
};

// The stage index is read before the win because taking the reward moves StageCurrent on by one.
TEST_F(LevelRoad, AWinRecordsTheStageAndPaysItsRewardOnce) {
    StartHunt();
    const int stage = level().CurrentStage();
    const int before = Rubies();
    const int reward = StageReward();
    KillPrey();
    EXPECT_FALSE(*Level_Controller::IsGamePlay);

    person.Tap("TakeReward_But", kResultsSeconds);
    EXPECT_EQ(Rubies(), before + reward);
    EXPECT_EQ(Progress::levels().GetLevel(FlatLevel::kPack, FlatLevel::kLevel)->StageCurrent, stage + 1);
    // The button is held for a second; a press after it must not pay again.
    RunSeconds(1.2f);
    // Whether the button is back or gone by now is left open; either way the purse must show one
    // reward, not two.
    if (person.CanPress("TakeReward_But"))
        person.Tap("TakeReward_But");
    RunSeconds(0.5f);
    EXPECT_EQ(Rubies(), before + reward);
}

// What the run gathered reaches the purse with the reward; the leaderboards' totals count rubies and resources, not
// keys.
TEST_F(LevelRoad, AWinPaysWhatTheRunGatheredAndCountsItTowardTheTotals) {
    StartHunt();
    // A copy, unlike the reference taken after the win: with two references to the same save each
    // difference below would be zero.
    const Progress::Game before = Progress::game();
    const int reward = StageReward();
    level().Alloy = 3;
    level().Energycell = 2;
    level().GoldKey = 1;
    level().SilverKey = 4;
    KillPrey();
    person.Tap("TakeReward_But", kResultsSeconds);
    const Progress::Game& after = Progress::game();
    EXPECT_EQ(after.Alloy - before.Alloy, 3);
    EXPECT_EQ(after.Energycell - before.Energycell, 2);
    EXPECT_EQ(after.Chems, before.Chems);
    EXPECT_EQ(after.GoldenKeys - before.GoldenKeys, 1);
    EXPECT_EQ(after.SilverKeys - before.SilverKeys, 4);
    // 3 alloy and 2 energy cells make 5; the 5 keys gathered beside them stay out.
    EXPECT_EQ(after.ResourcesCollected - before.ResourcesCollected, 5);
    EXPECT_EQ(after.RubiesCollected - before.RubiesCollected, reward);
}

// The purse starts one ruby short of the largest int and the total right at it, so a plain
// addition of a larger reward would overflow. Both must stop at the limit.
TEST_F(LevelRoad, ARewardLeavesAFullPurseFull) {
    StartHunt();
    Progress::game().Currency = std::numeric_limits<int>::max() - 1;
    Progress::game().RubiesCollected = std::numeric_limits<int>::max();
    KillPrey();
    person.Tap("TakeReward_But", kResultsSeconds);
    EXPECT_EQ(Rubies(), std::numeric_limits<int>::max());
    EXPECT_EQ(Progress::game().RubiesCollected, std::numeric_limits<int>::max());
}

TEST_F(LevelRoad, TheVideoMultipliesTheReward) {
    StartHunt();
    const int before = Rubies();
    const int reward = StageReward();
    KillPrey();
    // Has to be set before the results choose their multiplier; from 3 this counter reaches the
    // fivefold on the second screen.
    Progress::game().Results_MultiplierStandartShows = 0; // not the rare fivefold
    person.Tap("MultiplierReward_But", kResultsSeconds);
    WatchVideo(*this);
    // The video only raises the sum; the plain button still has to be pressed to collect it.
    person.Tap("TakeReward_But", kResultsSeconds);
    EXPECT_EQ(Rubies(), before + reward * LevelReward::kUsualMultiplier);
}

// For a VIP the plain button cannot be pressed, and the single press on the VIP one both pays and
// leaves the level, with no second press as after a video.
TEST_F(LevelRoad, AVipTakesTheMultipliedRewardWithoutAVideo) {
    Progress::game().VIP_Active = true;
    StartHunt();
    const int before = Rubies();
    const int reward = StageReward();
    KillPrey();
    Progress::game().Results_MultiplierStandartShows = 0;
    EXPECT_FALSE(person.CanPress("TakeReward_But"));
    person.Tap("MultiplierRewardVIP_But", kResultsSeconds);
    ASSERT_TRUE(RunUntil([] { return !Level_Controller::Instance(); }, 5));
    EXPECT_EQ(Rubies(), before + reward * LevelReward::kUsualMultiplier);
}

TEST_F(LevelRoad, ALossWithoutReviveEndsInResultsThatPayAFifth) {
    StartHunt();
    const int before = Rubies();
    const int reward = StageReward();
    KillPlayer();
    ASSERT_TRUE(level().Revive->ReviveProcess);
    RunSeconds(7); // the offer lapses
    EXPECT_TRUE(level().HasEnded());
    EXPECT_TRUE(player().IsDeath);

    person.Tap("TakeReward_But", kResultsSeconds);
    EXPECT_EQ(Rubies(), before + LevelReward::AfterLoss(reward));
    // A plain fifth of 100 is 20; the 21 expected here fixes the exact sum, one ruby above it.
    EXPECT_EQ(LevelReward::AfterLoss(100), 21);
}

// One way to accept the offer: the button to press, and the save it needs beforehand. Boosters
// goes into ReviveCount and IsVip into VIP_Active.
struct ReviveWay {
    const char* Button;
    int Boosters;
    bool IsVip;
};

class EveryRevive : public LevelRoad, public testing::WithParamInterface<ReviveWay> {};

// The save is filled before the level starts. The single ruby asked for arrives during the offer,
// which must hold the win back: the stage may end only after the car is revived.
TEST_P(EveryRevive, BringsTheCarBackOnceAndAWinDuringTheOfferCountsAfterIt) {
    Progress::game().ReviveCount = GetParam().Boosters;
    Progress::game().VIP_Active = GetParam().IsVip;
    FlatLevel::SetMissions({{.MissionType = Kind::Ruby, .TargetCount = 1}}, true);
    StartLevel();
    KillPlayer();
    ASSERT_TRUE(level().Revive->ReviveProcess);
    // Cars cannot be hurt in the offer, but a ruby may still roll into the car.
    level().Missions->AddMissionCounter(Kind::Ruby, 1);
    RunSeconds(0.5f);
    ASSERT_FALSE(level().HasEnded());

    person.Tap(GetParam().Button);
    // Compared as a string_view, since comparing two const char pointers would compare addresses.
    // The other two buttons revive without a video.
    if (std::string_view(GetParam().Button) == "WatchAD_But")
        WatchVideo(*this);
    // Either state ends the wait, because the win held back may end the stage before play is seen
    // to be on again.
    ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay || level().HasEnded(); }, 3));
    EXPECT_FALSE(player().IsDeath);
    // The booster way spends its one, 1 to 0; the other two start at 0 and must take nothing.
    EXPECT_EQ(Progress::game().ReviveCount, 0);
    EXPECT_TRUE(RunUntil([] { return level().HasEnded(); }, 1)) << "the win was lost in the offer";
}

INSTANTIATE_TEST_SUITE_P(LevelRoad, EveryRevive,
                         testing::Values(ReviveWay{"UseBooster_But", 1, false}, ReviveWay{"WatchAD_But", 0, false},
                                         ReviveWay{"VIP_But", 0, true}),
                         [](const testing::TestParamInfo<ReviveWay>& info) {
                             // The test's name is the button's up to the underscore, so
                             // "WatchAD_But" gives "WatchAD"; the three must stay different, as a
                             // suite needs unique names.
                             return std::string(info.param.Button).substr(0, std::string(info.param.Button).find('_'));
                         });

// Every fifth results screen offers five times the rubies, and every fifth plain return shows an interstitial.
TEST_F(LevelRoad, TheFifthResultsOfferFivefoldAndTheFifthReturnBringsAnInterstitial) {
    // Both counters start at 3, so the first pass is the fourth of its kind, with the usual
    // multiplier and no interstitial, and the second pass is the fifth, with both.
    Progress::game().Results_MultiplierStandartShows = 3;
    Game::Instance().CountWatchVideo = 3;
    for (const auto [multiplier, hasAd] :
         {std::pair{LevelReward::kUsualMultiplier, false}, {LevelReward::kRareMultiplier, true}}) {
        SCOPED_TRACE(multiplier);
        StartHunt();
        KillPlayer();
        ASSERT_TRUE(RunUntil([] { return level().Revive->ReviveProcess; }));
        level().Revive->NotRevive();
        // Waits for the button without pressing it, so that the offer can be looked at while the
        // results are still up.
        ASSERT_TRUE(RunUntil([&] { return person.CanPress("TakeReward_But"); }, kResultsSeconds));
        EXPECT_EQ(level().HUD->Results->MultiplierReward_X5->IsActiveSelf(),
                  multiplier == LevelReward::kRareMultiplier);
        person.Tap("TakeReward_But");
        RunSeconds(1);
        // The interstitial is known by its close button: it can be pressed only while one is
        // showing.
        EXPECT_EQ(person.CanPress("close"), hasAd) << "the house's interstitial";
    }
}

TEST_F(LevelRoad, OnlyTheFirstAnswerToTheOfferActs) {
    // Two boosters, so that the second acceptance is not turned down merely for want of one.
    Progress::game().ReviveCount = 2;
    StartHunt();
    KillPlayer();
    level().Revive->GetRevive();
    // No frame runs between the three answers, so the refusal and the repeat arrive before the
    // first acceptance has played out. If the refusal counted, the level would have ended.
    level().Revive->NotRevive();
    level().Revive->GetRevive();
    RunSeconds(1);
    EXPECT_FALSE(player().IsDeath);
    EXPECT_FALSE(level().HasEnded());

    // A second death has no offer.
    KillPlayer();
    RunSeconds(0.1f);
    EXPECT_FALSE(level().Revive->ReviveProcess);
    EXPECT_TRUE(level().HasEnded());
}

// Getting the focus back does not resume play by itself: the level stays paused at time scale 0
// until the button is pressed.
TEST_F(LevelRoad, LosingFocusPausesAndResumingGoesOn) {
    StartHunt();
    engine().SetFocused(false);
    RunFrames(2);
    engine().SetFocused(true);
    EXPECT_FALSE(*Level_Controller::IsGamePlay);
    EXPECT_EQ(Time::Scale(), 0);

    person.Tap("ResumeBut");
    RunSeconds(0.5f);
    EXPECT_TRUE(*Level_Controller::IsGamePlay);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelRoad, RetreatingFromThePauseLeavesWithNothing) {
    StartHunt();
    const int before = Rubies();
    person.Tap("PauseButton");
    person.Tap("RetreateBut");
    EXPECT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Map)));
    EXPECT_EQ(Rubies(), before);
    // The pause stops time for the whole engine, so leaving through it has to set the scale back
    // to 1, or the map would open with time standing still.
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace gm
