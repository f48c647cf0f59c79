// The map's corners: the VIP badge in the top pane, and the button that brings the player's car back into view.

#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/offer_info_panels.h"
#include "gameplay/shop/shop_catalog.h"

namespace gm {
namespace {

class MapCorners : public MapTest {};

TEST_F(MapCorners, TheVipBadgeOpensTheOffersAndExplainsVip) {
    OpenMap();
    ShopCatalog::EnrollmentItemToProgress(ShopItemType::VIP);
    RunFrames(2);
    person.Tap("btnVIP");
    EXPECT_EQ(*Game::currentState, Game::GameState::PremiumShop);
    const Map_PremiumShop_InfoPopUp_Manager& info = *Map_PremiumShop::Instance()->infoPopupManager;
    EXPECT_FALSE(info.IsShown()) << "it waits for the shop to come in";
    RunSeconds(0.3f);
    EXPECT_TRUE(info.IsShown());
    EXPECT_TRUE(info.pnlInfo_SpecOffer_VIP->node().IsActive());
}

// A car other than the first, so that the face cannot be the scene's own.
TEST_F(MapCorners, TheCentringButtonWearsTheCarBeingDriven) {
    const CarsData::Car& driven = CarsData::Instance().Cars.at(2);
    ASSERT_NE(driven.ID, Progress::game().CurrentCarId);
    Progress::game().CurrentCarId = driven.ID;
    Progress::levels().LastLoad_Pack = 1;
    Progress::levels().LastLoad_Level = 1;
    OpenMap();
    EXPECT_EQ(ui().CentringOnMap->Get<Map_UI_CentringOnMap>()->Ico->GetSprite(), Sprite(driven.Ico));
    planet().FastRotateTo(1, 5);
    person.Tap("centring");
    RunSeconds(2);
    EXPECT_LT(Angle(planet().mapCameraRotator->node().Rotation(),
                    planet().GetLevel_ItemByPackAndLevel(1, 1)->node().Rotation()),
              1);
}

} // namespace
} // namespace gm
