// What the campaign's player buys between stages with what the stages paid.

#include "gameplay/config/equipment_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "lab/driver/campaign_shopper.h"
#include "support/game_test.h"

namespace gm::lab {
namespace {

using CampaignShopper = GameTest;

void Hold(int rubies, int resources) {
    Progress::Game& game = Progress::game();
    game.Currency = rubies;
    game.Alloy = game.Chems = game.Electronics = game.Energycell = resources;
}

bool AnyBelowZero() {
    const Progress::Game& game = Progress::game();
    return game.Currency < 0 || game.Alloy < 0 || game.Chems < 0 || game.Electronics < 0 || game.Energycell < 0;
}

TEST_F(CampaignShopper, AnEmptyPurseBuysNothing) {
    Hold(0, 0);
    EXPECT_TRUE(SpendSavings().empty());
    EXPECT_EQ(Progress::cars().GetCurrentCar()->ActiveLevel_Upgrade, 0);
}

// With plenty put by, the newest gun the stars open is bought and fitted, the starter's tiers are bought in order, and
// no balance goes below zero; spending again buys nothing more of what is owned.
TEST_F(CampaignShopper, SavingsBuyTheNewestOpenItemAndTiersWithoutDebt) {
    const auto& guns = Gadgets_GunsConfig::Instance().Guns;
    const auto second = std::ranges::find_if(guns, [](const auto& gun) { return gun.NeedStarsToUnlock > 0; });
    ASSERT_NE(second, guns.end());
    Progress::game().Stars = second->NeedStarsToUnlock;
    Hold(100000, 1000);
    const std::vector<std::string> bought = SpendSavings();
    EXPECT_NE(std::ranges::find(bought, fmt::format("gun {}", second->ID)), bought.end());
    EXPECT_NE(std::ranges::find(bought, "tier 1 of car 0"), bought.end());
    EXPECT_FALSE(AnyBelowZero());
    EXPECT_TRUE(Progress::gadgets().GetGun(second->ID)->Buyed);
    bool isFitted = false;
    for (const auto& slot : Progress::cars().GetCurrentCar()->GetGuns())
        isFitted = isFitted || (slot.IsActive && slot.Gadget_ID == second->ID);
    EXPECT_TRUE(isFitted);
    for (const std::string& item : SpendSavings())
        EXPECT_EQ(item.find("gun"), std::string::npos) << item;
}

// A purse that pays some rubies but no resources stops at the first tier that asks for resources.
TEST_F(CampaignShopper, ShortResourcesStopTheTiers) {
    Hold(100000, 0);
    SpendSavings();
    EXPECT_FALSE(AnyBelowZero());
    EXPECT_LT(Progress::cars().GetCurrentCar()->ActiveLevel_Upgrade, 12);
}

} // namespace
} // namespace gm::lab
