/*
 * Checks how the shop's common items are drawn, bought and drawn again. The fixture calls
 * CheckCommonItems first, so each test starts from a full set. Later calls must replace saved
 * items that the config no longer has, and offer unbought ones after the reset hours.
 */
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/premium_shop/common_items.h"
#include "support/game_test.h"

namespace gm {
namespace {

class CommonItemsOnSale : public GameTest {
protected:
    CommonItemsOnSale() { CommonItems::CheckCommonItems(); }

    Progress::PremiumShop& shop = Progress::premShop();
    Progress::Game& game = Progress::game();
};

TEST_F(CommonItemsOnSale, SavedItemsTheShopNoLongerHasAreDrawnAnew) {
    const int configured = int(PremiumShopConfig::instance().ResourcesCommon.size());
    // Valid IDs run from 0 to configured - 1, so these lie just below, just past and far past the
    // range.
    for (int badId : {-1, configured, configured + 40}) {
        shop.Resources_CommonItems[0].ID = badId;
        CommonItems::CheckCommonItems();
        ASSERT_EQ(shop.Resources_CommonItems.Count(), CommonItems::kOnSale);
        for (const auto& item : shop.Resources_CommonItems)
            EXPECT_TRUE(item.ID >= 0 && item.ID < configured) << badId;
        EXPECT_FALSE(CommonItems::BuyResource(badId));
    }
}

TEST_F(CommonItemsOnSale, AnItemIsBoughtOnceWithEnoughRubiesAndRedrawnLater) {
    const int id = shop.Resources_CommonItems[0].ID;
    const int price = PremiumShopConfig::instance().ResourcesCommon[std::size_t(id)].Price;
    // One ruby short must be refused, while the exact price is enough and leaves 0.
    game.Currency = price - 1;
    EXPECT_FALSE(CommonItems::BuyResource(id));
    game.Currency = price;
    EXPECT_TRUE(CommonItems::BuyResource(id));
    EXPECT_FALSE(CommonItems::BuyResource(id)); // a double tap
    EXPECT_EQ(game.Currency, 0);

    AdvanceClock(TimeSpan::FromHours(PremiumShopConfig::instance().HoursToResetCommons));
    CommonItems::CheckCommonItems();
    for (const auto& item : shop.Resources_CommonItems)
        EXPECT_FALSE(item.Buyed);
}

} // namespace
} // namespace gm
