// A balance or a counter at the top of int stays there, whatever credits it: one that wrapped round would turn
// negative, and the next start would take the whole balance to 0.

#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_center.h"
#include "gameplay/shop/gift_boxes/reward_credit.h"
#include "gameplay/shop/shop_catalog.h"
#include "platform/achievements.h"
#include "platform/notifications.h"
#include "support/game_test.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace gm {
namespace {

constexpr int kTop = std::numeric_limits<int>::max();

using Game = Progress::Game;
using Reward = GiftBoxesConfig::GiftBox::Reward::Type;

// One row of the table: a pointer to member names the counter, so a single loop can set, credit
// and read any of them in whatever Progress::game() returns.
struct Credit {
    const char* What;
    int Game::* Counter;
    std::function<void()> Give;
};

class CountersAtTheTop : public SavedGameTest {};

TEST_F(CountersAtTheTop, EveryCreditHoldsABalanceAtTheTop) {
    const Credit credits[] = {
        {"rubies from a gift box", &Game::Currency, [] { CreditReward(Reward::Ruby, 100, 0); }},
        {"the rubies collected in all", &Game::RubiesCollected, [] { CreditReward(Reward::Ruby, 100, 0); }},
        {"alloy from a gift box", &Game::Alloy, [] { CreditReward(Reward::Alloy, 100, 0); }},
        {"the resources collected in all", &Game::ResourcesCollected, [] { CreditReward(Reward::Chems, 100, 0); }},
        {"golden keys from a gift box", &Game::GoldenKeys, [] { CreditReward(Reward::GoldenKeys, 100, 0); }},
        {"revives from a gift box", &Game::ReviveCount, [] { CreditReward(Reward::Revive, 100, 0); }},
        {"bought rubies", &Game::Currency, [] { ShopCatalog::EnrollmentItemToProgress(ShopItemType::Rubies5); }},
        {"bought silver keys", &Game::SilverKeys,
         [] { ShopCatalog::EnrollmentItemToProgress(ShopItemType::Key_Silver); }},
        {"bought energy cells", &Game::Energycell,
         [] { ShopCatalog::AddBuyed_Resources(PremiumShopConfig::ResourcesTypes::Energycell, 100); }},
    };
    for (const Credit& credit : credits) {
        // One below the top, any credit of one or more must end at exactly kTop. A plain sum of
        // 2147483646 and 100 would not fit in an int. The amounts of the catalog's items therefore
        // need not be known here.
        Progress::game().*credit.Counter = kTop - 1;
        credit.Give();
        EXPECT_EQ(Progress::game().*credit.Counter, kTop) << credit.What;
    }
    // Upgrade cards are counted in the car's own entry and not in Progress::Game, so a member
    // pointer of the table cannot reach them and they get the same check by hand.
    int& cards = Progress::cars().GetCarInfo(0)->UpgradeCards_Count;
    cards = kTop - 1;
    CreditReward(Reward::Card_UPG_Car, 100, 0);
    EXPECT_EQ(cards, kTop) << "upgrade cards from a gift box";

    // The rows for rubies left Currency at kTop, so this start has a balance at the very top to
    // load.
    RestartGame();
    EXPECT_EQ(Progress::game().Currency, kTop) << "the next start keeps it";
}

TEST_F(CountersAtTheTop, AnAchievementsStepsAndANotificationsIdDoNotWrapRound) {
    GameCenter::Init();
    const std::vector<Achievements::Entry> before = Achievements::Entries();
    // Only an achievement that takes several steps and is still locked can show the count at work;
    // the test relies on the list holding one.
    const Achievements::Entry counted =
        *std::ranges::find_if(before, [](const auto& entry) { return entry.What.Steps > 1 && !entry.Unlocked; });
    // Both files are written during the restart, so that the services begin with their numbers
    // already at the top of int instead of being counted up to it.
    RestartGame({}, [&] {
        std::ofstream(std::filesystem::path(DataFolder()) / "achievements.txt")
            << "a " << counted.What.Id << ' ' << kTop << " 0\n";
        std::ofstream(std::filesystem::path(DataFolder()) / "notifications.txt") << kTop << '\n';
    });
    GameCenter::Init();

    // Five more steps on top of kTop would wrap to a negative count, which never reaches the goal.
    // Instead the achievement unlocks and its count is held at the steps it needs.
    Achievements::Increment(counted.What.Id, 5);
    const std::vector<Achievements::Entry> entries = Achievements::Entries();
    const auto after =
        std::ranges::find(entries, counted.What.Id, [](const Achievements::Entry& entry) { return entry.What.Id; });
    EXPECT_TRUE(after->Unlocked);
    EXPECT_EQ(after->Steps, counted.What.Steps);

    // With the stored number at its top, the ids must still come out positive and differ from each
    // other. The first is looked up after the second was scheduled, which shows that the second
    // did not take its place.
    const int first = LocalNotifications::Schedule({.Title = "Grindmaw 3D", .Text = "one"}, "channel0");
    const int second = LocalNotifications::Schedule({.Title = "Grindmaw 3D", .Text = "two"}, "channel0");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(LocalNotifications::IsScheduled(first));
}

} // namespace
} // namespace gm
