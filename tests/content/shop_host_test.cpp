/*
 * Builds a shop on a bare node with no map around it, grants a card and follows it through the
 * reward presenter until the shop is back on show.
 */
#include "content/panels/shop/shop_panels.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_catalog.h"
#include "support/game_test.h"

namespace gm {
namespace {

// A scene such as the launch pad that hosts the shop: a card taken there is shown, and the shop comes back after.
TEST_F(GameTest, AShopHostShowsWhatItsShopGrants) {
    Node& host = Node::Create("launch pad");
    AddShopHost(host);
    RunFrames(2);
    const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(RewardUnboxingController::Instance());

    shop->Show(Map_PremiumShop::Sections::cards);
    const int car = PremiumShopConfig::instance().GetCard_Premium_TypeSKU(ShopItemType::Card_Harvester)->CarId;
    // Read before the grant, so that the last check sees the cards arrive whatever number the card
    // is set to give.
    const int cards = Progress::cars().GetCarInfo(car)->UpgradeCards_Count;
    ShopCatalog::EnrollmentItemToProgress(ShopItemType::Card_Harvester);
    shop->OnPremiumBuy(ShopItemType::Card_Harvester);
    EXPECT_TRUE(RewardUnboxingController::IsPresenting());
    const auto presenter = RewardUnboxingController::Instance();
    // Presenting begins before a reward is necessarily on the stage, so the test waits for one;
    // only then is there something for the press to take.
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    presenter->TakeRewardPress(false);
    ASSERT_TRUE(RunUntil([] { return !RewardUnboxingController::IsPresenting(); }));
    EXPECT_TRUE(shop->IsShown());
    EXPECT_GT(Progress::cars().GetCarInfo(car)->UpgradeCards_Count, cards);
}

} // namespace
} // namespace gm
