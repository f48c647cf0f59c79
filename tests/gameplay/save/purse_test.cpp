// A price against the player's purse: each coin of the price is paid from the save's count of the same coin, rubies
// from `Currency`.

#include <limits>

#include "gameplay/save/purse.h"
#include "gameplay/save/purse_counter.h"

#include <gtest/gtest.h>

namespace gm {
namespace {

using Type = PremiumShopConfig::ResourcesTypes;

// A purse that holds exactly the price: 1 alloy, 2 chems, 3 energy cells, 4 electronics and 5 rubies.
struct Exact {
    Prices Price;
    Progress::Game Purse;

    Exact() {
        Price.Alloy = Purse.Alloy = 1;
        Price.Chems = Purse.Chems = 2;
        Price.Energycell = Purse.Energycell = 3;
        Price.Electronics = Purse.Electronics = 4;
        Price.Ruby = Purse.Currency = 5;
    }
};

TEST(Purse, APurseHoldingEachAmountExactlyCanPayAndOneShortOfAnyCoinCannot) {
    Exact exact;
    EXPECT_TRUE(CanAfford(exact.Purse, exact.Price));
    for (const Coin& coin : kCoins) {
        Exact shortOne;
        --Count(shortOne.Purse, coin.Counter);
        EXPECT_FALSE(CanAfford(shortOne.Purse, shortOne.Price)) << EnumName(coin.Type);
    }
}

TEST(Purse, PayingTakesEachCoinFromItsOwnCountAndARefundGivesItBack) {
    Exact exact;
    Pay(exact.Purse, exact.Price);
    for (const Coin& coin : kCoins)
        EXPECT_EQ(Count(exact.Purse, coin.Counter), 0) << EnumName(coin.Type);
    Refund(exact.Purse, exact.Price);
    EXPECT_EQ(exact.Purse.Currency, 5);
    EXPECT_EQ(exact.Purse.Electronics, 4);

    exact.Purse.Currency = std::numeric_limits<int>::max();
    Refund(exact.Purse, exact.Price);
    EXPECT_EQ(exact.Purse.Currency, std::numeric_limits<int>::max()) << "a refund stops at the top";
}

TEST(Purse, ACoinIsFoundByItsShopTypeAndNoneIsNoCoin) {
    Progress::Game purse;
    EXPECT_EQ(Held(purse, Type::Ruby), &purse.Currency);
    EXPECT_EQ(Held(purse, Type::Energycell), &purse.Energycell);
    EXPECT_EQ(Held(purse, Type::none), nullptr);
    EXPECT_EQ(Free().Ruby, 0) << "a price asks 100 rubies unless it says otherwise; free asks none";
}

} // namespace
} // namespace gm
