// The achievement counts that the campaign's run reads from each stage it plays.

#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_center.h"
#include "lab/driver/achievement_counts.h"
#include "lab/driver/campaign_shopper.h"
#include "support/game_test.h"

namespace gm::lab {
namespace {

class AchievementCounts : public GameTest {
protected:
    AchievementCounts() { GameCenter::Init(); }

    static AchievementCount CountOf(std::string_view title) {
        for (const AchievementCount& count : ReadAchievementCounts(AchievementCountsLine())) {
            if (count.Title == title)
                return count;
        }
        ADD_FAILURE() << "no count for " << title;
        return {};
    }
};

// What the run's player buys counts towards Mechanic and Engineer as a purchase in the garage does, and the line reads
// back with the titles whole, the goals, and which are unlocked.
TEST_F(AchievementCounts, PurchasesCountAndTheLineReadsBack) {
    Progress::game().Stars = 180;
    Progress::game().Currency = 100000;
    Progress::game().Alloy = Progress::game().Chems = Progress::game().Electronics = Progress::game().Energycell = 1000;
    const std::vector<std::string> bought = SpendSavings();
    const auto tiers = std::ranges::count_if(bought, [](const std::string& item) { return item.starts_with("tier "); });
    const auto items = std::ranges::count_if(bought, [](const std::string& item) {
        return item.starts_with("gun ") || item.starts_with("drone ") || item.starts_with("ram ") ||
               item.starts_with("bomb ");
    });
    ASSERT_GT(tiers, 10);
    ASSERT_GT(items, 0);
    GameCenter::OnKillBoss_1();

    const AchievementCount mechanic = CountOf("Mechanic"), senior = CountOf("Senior Mechanic");
    EXPECT_EQ(mechanic.Goal, 10);
    EXPECT_EQ(mechanic.Steps, 10); // the services stop at the goal
    EXPECT_TRUE(mechanic.IsUnlocked);
    EXPECT_EQ(senior.Goal, 100);
    EXPECT_EQ(senior.Steps, tiers);
    EXPECT_FALSE(senior.IsUnlocked);
    EXPECT_EQ(CountOf("Senior Engineer").Steps, items);
    EXPECT_TRUE(CountOf("Strongman").IsUnlocked);
    EXPECT_EQ(CountOf("Strongman").Goal, 0);
    EXPECT_FALSE(CountOf("Ninja").IsUnlocked);
    EXPECT_EQ(ReadAchievementCounts(AchievementCountsLine()).size(), GameCenter::achievements().size());
}

TEST_F(AchievementCounts, OtherLinesHoldNoCounts) {
    EXPECT_TRUE(ReadAchievementCounts("autoplay: 6 objects smashed").empty());
}

} // namespace
} // namespace gm::lab
