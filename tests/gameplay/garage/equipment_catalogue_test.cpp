// The equipment catalogue's answers, and the list scroller's targets.

#include "gameplay/config/gadgets_config.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/save/progress_equipment.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Types = Gadgets_GetInfos::Types;

// The base class is constructed before this member, so the fixture asks for the catalogue only
// after GameTest's own constructor has run.
class Catalogue : public GameTest {
protected:
    Gadgets_GetInfos& catalogue = Gadgets_GetInfos::Instance();
};

TEST_F(Catalogue, KindsOutsideTheFiveAnswerTheDefaults) {
    // Such a kind reads as bought and locked at once, so neither answer shows that an item exists.
    for (const Types kind : {Types::none, Types::Cars}) {
        EXPECT_EQ(catalogue.GetCount(kind), 0);
        EXPECT_TRUE(catalogue.GetBuyed(kind, 1));
        EXPECT_TRUE(catalogue.GetLocked(kind, 1));
        EXPECT_FALSE(catalogue.IsPlayedAnimUnlocking(kind, 1));
        EXPECT_EQ(catalogue.GetName(kind, 1), "null!");
        EXPECT_EQ(catalogue.GetPrice_Ruby(kind, 1), 0);
        catalogue.SetBuy(kind, 1); // changes nothing, and does not fail
    }
}

TEST_F(Catalogue, AGadgetIsFoundByItsOwnIndexAndBoughtAtItsFirstLevel) {
    // Index and id are separate numbers: the index counts from 0 up to the count, and the id found
    // for it must lead to the gadget that holds the same index. The price expected is that of
    // upgrade level 0.
    for (int index = 0; index < catalogue.GetCount(Types::Gadgets); ++index) {
        const int id = catalogue.GetID_byIndex(Types::Gadgets, index);
        EXPECT_EQ(Gadgets_Config::Instance().GetGadgetByID(id)->Index, index);
        EXPECT_EQ(catalogue.GetPrice_Ruby(Types::Gadgets, id),
                  Gadgets_Config::Instance().GetGadgetByID(id)->GetUpgradeByLevel(0)->Ruby);
    }
    EXPECT_FALSE(catalogue.GetBuyed(Types::Rams, 2));
    // The purchase is read back from the progress rather than the catalogue, which shows that it
    // was written there.
    catalogue.SetBuy(Types::Rams, 2);
    EXPECT_TRUE(Progress::gadgets().GetRam(2)->Buyed);
    EXPECT_EQ(&Gadgets_GetInfos::Instance(), &catalogue);
}

TEST_F(Catalogue, AnIdThatNoConfigurationHoldsHasNoIconAndIsNotBought) {
    EXPECT_EQ(catalogue.GetIco(Types::Turrets, 999), "");
    EXPECT_EQ(catalogue.GetPrice_Alloy(Types::Bombs, 999), 0);
    EXPECT_FALSE(catalogue.IsPlayedAnimUnlocking(Types::Drones, 999));
    ExpectError("999"); // the configuration reports the miss
}

TEST(GarageScroll, TargetsRunFromTheTopAndAListThatFitsItsViewStaysThere) {
    struct Case {
        float Below, Travel, Target;
    };
    // The target is 1 - Below / Travel, held between 0 and 1, where 1 is the top: 250 of 500 gives
    // 0.5, 900 of 500 gives -0.8 and so 0, and -40 gives 1.08 and so 1. A travel of 0 cannot be
    // divided by and answers 1.
    const Case cases[] = {{0, 500, 1}, {500, 500, 0}, {250, 500, 0.5f}, {900, 500, 0}, {-40, 500, 1}, {300, 0, 1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Garage_ScrollController::TargetFor(c.Below, c.Travel), c.Target)
            << c.Below << " of " << c.Travel;
}

} // namespace
} // namespace gm
