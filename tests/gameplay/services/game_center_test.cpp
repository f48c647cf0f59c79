/*
 * Reports game events to GameCenter and reads the results back from the platform's achievements
 * and scores, and from the toast and screens shown. The fixture initialises GameCenter once; a
 * test that restarts the game has to do so again before it reads. Steps add up over calls, while
 * scores keep their best.
 */
#include "engine/scene/find.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "gameplay/services/game_center.h"
#include "platform/achievements.h"
#include "platform/cards.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Ach = GameCenter::Ach;

class Achievements_ : public SavedGameTest {
protected:
    Achievements_() { GameCenter::Init(); }

    // Finds an entry by its title, which is the enum name with spaces for underscores:
    // Senior_Mechanic is looked up as "Senior Mechanic". If none fits, the test is marked as
    // failed and an empty entry returned, so the caller can go on.
    static Achievements::Entry EntryOf(Ach ach) {
        const std::string title = ReplaceAll(std::string(EnumName(ach)), "_", " ");
        for (const Achievements::Entry& entry : Achievements::Entries())
            if (entry.What.Title == title)
                return entry;
        ADD_FAILURE() << "no achievement " << title;
        return {};
    }

    // Gives an empty text when no toast is up, so one comparison covers both its absence and its
    // wording.
    static std::string Toast() {
        const Ref<Node> toast = FindNode("UI_Toast");
        return toast ? toast->Get<ClosingCard>()->Text->Text() : "";
    }
};

TEST_F(Achievements_, StepsUnlockAtTheirThresholdAndTheUnlockIsAnnounced) {
    GameCenter::OnUpgradeCar(9);
    EXPECT_EQ(EntryOf(Ach::Mechanic).Steps, 9);
    EXPECT_FALSE(EntryOf(Ach::Mechanic).Unlocked);
    EXPECT_EQ(Toast(), "");

    // The tenth step unlocks Mechanic. The same calls also feed Senior_Mechanic, which stands at
    // 10 as well.
    GameCenter::OnUpgradeCar(1);
    EXPECT_TRUE(EntryOf(Ach::Mechanic).Unlocked);
    EXPECT_EQ(EntryOf(Ach::Senior_Mechanic).Steps, 10);
    EXPECT_EQ(Toast(), "Achievement unlocked: Mechanic");
    RunSeconds(3);
    EXPECT_EQ(Toast(), "") << "a toast goes by itself";

    // A level's civils feed both of their achievements; a level without any leaves them where they were.
    GameCenter::OnCivilKilled(3);
    GameCenter::OnCivilKilled(0);
    EXPECT_EQ(EntryOf(Ach::Merciless).Steps, 3);
    EXPECT_EQ(EntryOf(Ach::Glutton).Steps, 3);
}

TEST_F(Achievements_, AnUnlockCheckNeedsItsThreshold) {
    // 99 is one short of the threshold and must unlock nothing; 100 reaches it exactly and is
    // enough.
    GameCenter::CheckAchievement(Ach::Hunter, 99);
    EXPECT_FALSE(EntryOf(Ach::Hunter).Unlocked);
    GameCenter::CheckAchievement(Ach::Hunter, 100);
    EXPECT_TRUE(EntryOf(Ach::Hunter).Unlocked);
    // The fifth boss has an achievement of its own, and a neighbouring one must stay locked.
    GameCenter::OnKillBoss_5();
    EXPECT_TRUE(EntryOf(Ach::Ninja).Unlocked);
    EXPECT_FALSE(EntryOf(Ach::Spaceman).Unlocked);
}

TEST_F(Achievements_, ProgressAndBestScoresOutliveARestart) {
    GameCenter::OnOpenGiftBox(30);
    GameCenter::SubmitScore_EnemiesKilled(120);
    // The lower score is sent after the higher, so a store that kept the latest would show 80
    // instead of 120.
    GameCenter::SubmitScore_EnemiesKilled(80);
    RestartGame();
    GameCenter::Init();
    EXPECT_EQ(EntryOf(Ach::Prospector).Steps, 30);
    const std::vector<Achievements::Score> scores = Achievements::Scores();
    // All four boards are listed whether or not anything was sent to them; IsPosted tells the
    // unused ones apart.
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(scores[0].Best, 120);
    EXPECT_FALSE(scores[1].IsPosted);
}

TEST_F(Achievements_, BothScreensShowTheStore) {
    GameCenter::OnBuyGadget(5);
    GameCenter::ShowAchievements();
    RunFrames(2);
    const Ref<Node> screen = FindNode("UI_Achievements");
    ASSERT_TRUE(screen);
    // Five gadgets of the fifteen needed, shown as steps out of the threshold.
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"ACHIEVEMENTS", "Engineer", "5/15"}));
    // Closes the first screen before the second is opened, so the texts found next belong to the
    // leaderboards.
    screen->Get<ClosingCard>()->Finish(false);
    GameCenter::ShowLeaderBoards();
    RunFrames(2);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"LEADERBOARDS", "Rubies collected"}));
}

} // namespace
} // namespace gm
