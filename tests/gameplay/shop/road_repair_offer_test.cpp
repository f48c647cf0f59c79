// The road-repair offer beside the briefing of a level behind a closed road block.

#include "engine/ui/controls/button.h"
#include "engine/ui/widget.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/offers/special_offer_tile.h"

namespace gm {
namespace {

class RoadRepairOffer : public MapTest {
protected:
    // 1-9 waits behind road block 1; everything before it is won.
    void OpenAtTheRoadBlock() {
        // Progress is put in place before OpenMap, so the map is built from the finished save and
        // the press on 1-9 meets it with levels 1 to 8 already won.
        for (int level = 1; level <= 8; ++level)
            Win(1, level);
        Progress::game().Stars = 100;
        for (const CarsData::Car& car : CarsData::Instance().Cars)
            if (car.UnlockType == CarsData::Car::CarUnlockType::ByStars)
                Progress::cars().GetCarInfo(car.ID)->Buyed = true;
        OpenMap();
        map().OnLevelPress(1, 9);
        // The press is given half a second of game time, because the tests ask whether the offer
        // is shown as soon as this helper returns.
        RunSeconds(0.5f);
    }

    // Looked up through the map's ui on each call, so use it only once OpenAtTheRoadBlock has
    // opened the map.
    static Map_UI_UnclockLevelOffer& offer() { return *ui().specOfferUnlockLevel; }

    static constexpr std::string_view kTake = "unlock_level_offer/offer/offer_tile/panel/column/TAKE";
};

TEST_F(RoadRepairOffer, TakingItOpensTheRoadOnceAndTheOfferGoes) {
    OpenAtTheRoadBlock();
    ASSERT_TRUE(offer().IsShown());
    ASSERT_FALSE(Progress::levels().GetLockedBlockByID(1)->IsUnlocked);
    EXPECT_EQ(offer().LockedBlockId(), 1);
    // Counted before the first tap, so that bought + 1 at the end shows two taps recorded a single
    // purchase.
    const std::size_t bought = Progress::premShop().buyedSkus.size();
    person.WaitFor(kTake);
    person.Tap(kTake);
    // Aimed at the button's place on the screen with no time run since the first tap.
    person.TapAt(offer().tile->But->node().Get<Widget>()->ScreenRect().Center()); // a double tap finds the road open
    RunSeconds(1.5f);
    EXPECT_TRUE(Progress::levels().GetLockedBlockByID(1)->IsUnlocked);
    EXPECT_EQ(Progress::premShop().buyedSkus.size(), bought + 1);
    EXPECT_FALSE(offer().IsShown());
    EXPECT_FALSE(planet().GetLevel_ItemByPackAndLevel(1, 9)->IsLocked);
    EXPECT_TRUE(person.CanPress("PlayLevel_But"));
}

TEST_F(RoadRepairOffer, GoesWithTheBriefing) {
    OpenAtTheRoadBlock();
    ASSERT_TRUE(offer().IsShown());
    // Only the briefing is closed here; the offer has to follow it without buying anything, so the
    // block stays locked.
    ui().Brieffing->Hide();
    EXPECT_FALSE(offer().IsShown());
    EXPECT_FALSE(Progress::levels().GetLockedBlockByID(1)->IsUnlocked);
}

TEST_F(RoadRepairOffer, ARoadAlreadyOpenShowsNoOffer) {
    Progress::levels().GetLockedBlockByID(1)->IsUnlocked = true;
    OpenAtTheRoadBlock();
    EXPECT_FALSE(offer().IsShown());
    // Asking the offer directly shows that it refuses an open block itself, whichever way it was
    // reached.
    offer().ReInit(1);
    offer().TryShow();
    EXPECT_FALSE(offer().IsShown());
}

} // namespace
} // namespace gm
