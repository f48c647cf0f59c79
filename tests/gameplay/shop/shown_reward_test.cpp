// The presenter pictures every reward as a gift box's kind; the daily bonus, the cinema's line and the shop's videos
// reach it by their kinds' names, so a renamed kind would show as nothing.

#include <map>
#include <string>

#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/shop/shown_reward.h"

#include <gtest/gtest.h>

namespace gm {
namespace {

using Shown = std::map<std::string, std::string>; // a kind's name, and that of the kind it is shown as

template <DescribedEnum Kind>
Shown ShownKindsOf() {
    Shown shown;
    for (const Kind kind : EnumValues<Kind>())
        if (const auto as = ShownAs(kind))
            shown[std::string(EnumName(kind))] = EnumName(*as);
    return shown;
}

TEST(ShownReward, EachKindIsShownAsItsNamesakeAndTheDailyBonusKeysAndCardAsTheirs) {
    const Shown coins = {{"Ruby", "Ruby"},
                         {"Alloy", "Alloy"},
                         {"Chems", "Chems"},
                         {"Electronics", "Electronics"},
                         {"Energycell", "Energycell"}};
    EXPECT_EQ(ShownKindsOf<PremiumShopConfig::ResourcesTypes>(), coins) << "the shop's \"none\" shows nothing";
    Shown daily = coins;
    daily.insert({{"Key_Golden", "GoldenKeys"},
                  {"Key_Silver", "SilverKeys"},
                  {"TicketUpgrade_Car", "Card_UPG_Car"},
                  {"Car", "Car"},
                  {"Drone", "Drone"}});
    EXPECT_EQ(ShownKindsOf<RewardKind>(), daily) << "a day's box is no picture of the presenter's";
}

} // namespace
} // namespace gm
