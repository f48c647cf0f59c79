/*
 * Plays the offer to revive a dead car through its possible answers: booster, video, VIP, a failed
 * video and no answer at all. The fixtures write the save first, start a level, kill the player
 * and wait for the level's ReviveProcess flag; the tests then call the panel's handlers directly.
 * Results are read back from that flag, the car's HP and IsDeath, and the saved ReviveCount.
 */
#include "engine/ui/label.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/level/revive_level.h"
#include "gameplay/save/progress_game.h"
#include "support/house_video.h"
#include "support/level_test.h"

namespace gm {
namespace {

// The countdown test spells the same length as 6 * 60 frames, so a change to the offer's length
// touches both.
constexpr float kSecondsOfOffer = 6;

class RevivePanelTest : public LevelTest {
protected:
    // The car dies with its revive still to use.
    HUD_Revive& OpenOffer(int boosters, bool isVip = false) {
        Progress::game().ReviveCount = boosters;
        Progress::game().VIP_Active = isVip;
        StartLevel();
        Kill(player(), nullptr);
        // A fatal googletest assertion needs a function returning void; this one returns a
        // reference, so it throws, which also fails the test.
        if (!RunUntil([] { return level().Revive->ReviveProcess; }))
            throw std::runtime_error("no revive was offered");
        return *level().HUD->Revive;
    }

    // The offer is over and the car is back on the road, or not.
    bool RevivedWhenSettled() {
        // An accepted offer brings the car back after half a second; two seconds also give an
        // unwanted revival time to show.
        RunSeconds(2);
        // The flag drops when an offer lapses too, so only the HP tells a revival from a refusal.
        return !level().Revive->ReviveProcess && player().HP_CurrentPoints > 0;
    }
};

TEST_F(RevivePanelTest, EachWayRevivesOnce) {
    HUD_Revive& panel = OpenOffer(2);
    panel.Press_Booster();
    // No frame runs between these presses, so they land before the car is back; the count going
    // from 2 to 1 shows a single booster spent.
    panel.Press_Booster();
    panel.Press_AD();
    EXPECT_TRUE(RevivedWhenSettled());
    EXPECT_EQ(Progress::game().ReviveCount, 1);
}

TEST_F(RevivePanelTest, ABoosterMustBeHeld) {
    HUD_Revive& panel = OpenOffer(0);
    panel.Press_Booster();
    panel.Revive_VIP();
    EXPECT_TRUE(level().Revive->ReviveProcess);
    EXPECT_EQ(Progress::game().ReviveCount, 0);
    // The refused presses have to leave the offer open, or this last way could not revive the car.
    panel.Press_AD();
    WatchVideo(*this);
    EXPECT_TRUE(RevivedWhenSettled());
}

TEST_F(RevivePanelTest, AnAnswerAfterTheOfferHasEndedDoesNothing) {
    // With a booster in hand and VIP active, the end of the offer is the one reason left for
    // refusing them.
    HUD_Revive& panel = OpenOffer(1, true);
    RunSeconds(kSecondsOfOffer + 0.5f);
    ASSERT_FALSE(level().Revive->ReviveProcess);
    panel.Revived_Video(true);
    panel.Press_Booster();
    panel.Revive_VIP();
    EXPECT_FALSE(RevivedWhenSettled());
    EXPECT_EQ(Progress::game().ReviveCount, 1);
}

class ReviveInABossFight : public RevivePanelTest {
protected:
    // The boss waits far off while the car dies once and comes back by a video.
    Car_Enemy& ReviveFacingTheBoss() {
        FlatLevel::SetMissions(
            {{.MissionType = Kind::BossKilled, .TargetCount = 1, .BossType = Pool::Enemy::Car_Enemy_Boss_02}});
        StartLevel();
        Car_Enemy& boss = AddEnemy({0, 0, 30}, Pool::Enemy::Car_Enemy_Boss_02);
        Kill(player(), nullptr);
        if (!RunUntil([] { return level().Revive->ReviveProcess; }))
            throw std::runtime_error("no revive was offered");
        level().HUD->Revive->Press_AD();
        WatchVideo(*this);
        if (!RevivedWhenSettled())
            throw std::runtime_error("the video brought nobody back");
        return boss;
    }
};

TEST_F(ReviveInABossFight, KillingTheBossAfterwardsWins) {
    Kill(ReviveFacingTheBoss());
    ASSERT_TRUE(RunUntil([] { return level().HasEnded(); }));
    RunSeconds(3);
    EXPECT_FALSE(player().IsDeath);
    EXPECT_TRUE(mission(Kind::BossKilled).IsCompleted);
}

// The second death ends the stage, and the sweep of the enemies that follows takes the boss with it: that is no win.
TEST_F(ReviveInABossFight, TheBossSweptAwayAfterASecondDeathIsNoKill) {
    const Car_Enemy& boss = ReviveFacingTheBoss();
    Kill(player(), nullptr);
    // Nothing here kills the boss directly, so its death can only come from the end of the stage.
    ASSERT_TRUE(RunUntil([&] { return boss.IsDeath; }));
    RunSeconds(3);
    EXPECT_TRUE(player().IsDeath);
    EXPECT_FALSE(mission(Kind::BossKilled).IsCompleted);
}

TEST_F(RevivePanelTest, TheOfferCountsDownFromFiveAndTheCarDiesAtSix) {
    HUD_Revive& panel = OpenOffer(0);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        // Only changes are recorded, so 360 frames fold into six entries, and a number that came
        // back would add a seventh. Reading before the frame runs catches the opening "5 S".
        if (shown.empty() || shown.back() != panel.Timer_Text->Text())
            shown.push_back(panel.Timer_Text->Text());
        RunFrames();
    }
    EXPECT_THAT(shown, testing::ElementsAre("5 S", "4 S", "3 S", "2 S", "1 S", "0 S"));
    EXPECT_TRUE(player().IsDeath);
    EXPECT_TRUE(level().HasEnded());
}

// The shock reaches what is nearer than ten units and lasts four seconds; the car is back half a second after it.
TEST_F(RevivePanelTest, AcceptingShocksTheEnemiesNearerThanTenAndBringsTheCarBackHalfASecondLater) {
    HUD_Revive& panel = OpenOffer(1);
    Car_Enemy& near = AddEnemy({0, 0, 30});
    Car_Enemy& far = AddEnemy({10, 0, 30});
    near.node().SetPosition(player().node().Position() + Vec3{0, 0, 9.9f});
    // Exactly ten units away, against 9.9 for the other, which pins the limit as exclusive.
    far.node().SetPosition(player().node().Position() + Vec3{0, 0, -10});
    panel.Press_Booster();
    RunSeconds(0.45f);
    EXPECT_FALSE(*Level_Controller::IsGamePlay);
    RunSeconds(0.1f);
    EXPECT_TRUE(*Level_Controller::IsGamePlay);
    EXPECT_GT(player().HP_CurrentPoints, 0);
    EXPECT_TRUE(near.shocked);
    EXPECT_FALSE(far.shocked);
    // Since the press 0.45 + 0.1 + 3.3 = 3.85 seconds have passed; the next 0.3 make 4.15, so the
    // two checks bracket the four seconds.
    RunSeconds(3.3f);
    EXPECT_TRUE(near.shocked);
    RunSeconds(0.3f);
    EXPECT_FALSE(near.shocked);
}

TEST_F(RevivePanelTest, AFailedVideoEndsTheRunAtOnce) {
    HUD_Revive& panel = OpenOffer(0);
    panel.Revived_Video(false);
    EXPECT_FALSE(level().Revive->ReviveProcess);
    // A success reported after the failure must not reopen the offer.
    panel.Revived_Video(true);
    EXPECT_FALSE(RevivedWhenSettled());
}

} // namespace
} // namespace gm
