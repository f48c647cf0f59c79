// Each configuration names its kinds of reward in an enum of its own; they all reach the purse through the names of
// its counters, so a renamed kind would silently credit nothing.

#include <limits>

#include "gameplay/config/block_levels.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/level/resources_collectibles_controller.h"
#include "gameplay/save/purse_counter.h"
#include "support/kind_names.h"

#include <gtest/gtest.h>

namespace gm {
namespace {

template <DescribedEnum Kind>
KindNames CountersOf() {
    return NamesMappedBy<Kind>([](Kind kind) { return CounterOf(kind); });
}

TEST(PurseCounter, EveryConfigurationsKindsRaiseTheirOwnCounterAndNoOther) {
    const KindNames& coins = kCoinNames;
    const KindNames keys = {{"GoldenKeys", "GoldenKeys"}, {"SilverKeys", "SilverKeys"}};
    EXPECT_EQ(CountersOf<GiftBoxesConfig::GiftBox::Reward::Type>(), With(With(coins, keys), {{"Revive", "Revive"}}));
    EXPECT_EQ(CountersOf<RewardKind>(), With(coins, {{"Key_Golden", "GoldenKeys"}, {"Key_Silver", "SilverKeys"}}));
    EXPECT_EQ(CountersOf<PremiumShopConfig::ResourcesTypes>(), coins);
    EXPECT_EQ(CountersOf<BlockLevels::BlockLevel::ResourceToUnlock::ResourceTypeToUnlock>(), coins);
    KindNames pickups = With(coins, {{"GoldKey_Box", "GoldenKeys"}, {"SilverKey_Box", "SilverKeys"}});
    pickups.erase("Ruby"); // rubies lie about a level on their own
    EXPECT_EQ(CountersOf<ResourcesCollectibles_Controller::Type>(), pickups);
    EXPECT_EQ(CounterOf(static_cast<PremiumShopConfig::ResourcesTypes>(99)), nullptr) << "no member, no name";
}

TEST(PurseCounter, WhatIsGatheredCountsTowardTheLifetimeTotalsAndKeysDoNot) {
    Progress::Game purse;
    purse.Currency = 0; // a new purse starts with a hundred rubies
    Collect(purse, PurseCounter::Ruby, 5);
    Collect(purse, PurseCounter::Chems, 3);
    Collect(purse, PurseCounter::GoldenKeys, 2);
    Credit(purse, PurseCounter::Alloy, 4);
    EXPECT_EQ(*Held(purse, PremiumShopConfig::ResourcesTypes::Ruby), 5);
    EXPECT_EQ(&Count(purse, PurseCounter::Ruby), &purse.Currency);
    EXPECT_EQ(purse.Chems, 3);
    EXPECT_EQ(purse.GoldenKeys, 2);
    EXPECT_EQ(purse.Alloy, 4);
    EXPECT_EQ(purse.RubiesCollected, 5);
    EXPECT_EQ(purse.ResourcesCollected, 3) << "a credit that was not gathered raises no total";

    purse.SilverKeys = std::numeric_limits<int>::max();
    Collect(purse, PurseCounter::SilverKeys, 1);
    EXPECT_EQ(purse.SilverKeys, std::numeric_limits<int>::max()) << "a count stops at the top";
}

} // namespace
} // namespace gm
