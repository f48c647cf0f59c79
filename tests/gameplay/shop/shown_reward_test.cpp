// The presenter pictures every reward as a gift box's kind; the daily bonus, the cinema's line and the shop's videos
// reach it by their kinds' names, so a renamed kind would show as nothing.

#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/shop/shown_reward.h"
#include "support/kind_names.h"

#include <gtest/gtest.h>

namespace gm {
namespace {

template <DescribedEnum Kind>
KindNames ShownKindsOf() {
    return NamesMappedBy<Kind>([](Kind kind) { return ShownAs(kind); });
}

TEST(ShownReward, EachKindIsShownAsItsNamesakeAndTheDailyBonusKeysAndCardAsTheirs) {
    EXPECT_EQ(ShownKindsOf<PremiumShopConfig::ResourcesTypes>(), kCoinNames) << "the shop's \"none\" shows nothing";
    const KindNames daily = With(kCoinNames, {{"Key_Golden", "GoldenKeys"},
                                              {"Key_Silver", "SilverKeys"},
                                              {"TicketUpgrade_Car", "Card_UPG_Car"},
                                              {"Car", "Car"},
                                              {"Drone", "Drone"}});
    EXPECT_EQ(ShownKindsOf<RewardKind>(), daily) << "a day's box is no picture of the presenter's";
}

} // namespace
} // namespace gm
