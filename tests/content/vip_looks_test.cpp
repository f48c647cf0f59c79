// The VIP look of the screens with the top bar: the ways to the shop wear the crown while VIP runs.

#include "content/kit/ui/theme.h"
#include "engine/scene/find.h"
#include "engine/ui/picture.h"
#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"

namespace gm {
namespace {

class VipLooksOnScreens : public MapTest {
protected:
    // Puts a running VIP into the save without a purchase: active, bought just now and lasting 72
    // hours, so it cannot run out during the test.
    static void StartVip() {
        Progress::Game& game = Progress::game();
        game.VIP_Active = true;
        game.VIP_BuyTime = Game::timeNow();
        Progress::premShop().GetSpecOfferCached(ShopItemType::VIP)->hourToHide = 72;
    }

    // The icon of the top bar's shop button.
    static Picture& ShopIcon() {
        const Node& button = UI_TopPane::Instance()->Shop_Btn->node();
        return *button.GetInChildren<UI_VIP_ChangerSprite>(Include::Inactive)->img;
    }
};

TEST_F(VipLooksOnScreens, VipBoughtOnTheMapPutsTheCrownOnTheWaysToTheShop) {
    OpenMap();
    const RefList<UI_VIP_ChangerSprite> looks = FindComponents<UI_VIP_ChangerSprite>(Include::Inactive);
    ASSERT_EQ(looks.size(), 2u) << "the top bar's shop button and the map's own";
    Picture& shop = ShopIcon();
    EXPECT_EQ(shop.GetSprite(), Sprite("shape/plus"));
    // Copied, because the reference to the picture will show the VIP tint after the purchase and
    // the old one is needed at the end.
    const Color plain = shop.Tint;

    // Buys through the offers manager with the shop closed, so the looks on the map have to change
    // without it being opened.
    Map_PremiumShop::Instance()->specialOffersManager->OnBuyPress(ShopItemType::VIP);
    RunFrames(1);
    ASSERT_TRUE(Progress::game().VIP_Active);
    EXPECT_EQ(shop.GetSprite(), Sprite("glyph/crown"));
    EXPECT_EQ(shop.Tint, ui::color::kYellow);
    for (const Ref<UI_VIP_ChangerSprite>& look : looks)
        EXPECT_EQ(look->img->GetSprite(), look->spriteVIP);

    // Over, it shows the plain look again at the manager's next run.
    Progress::game().VIP_Active = false;
    // Clearing the flag is followed by an explicit run of the manager, which is what puts the
    // plain sprites and tint back.
    UI_VIP_VisualManager::Instance()->ReInit();
    EXPECT_EQ(shop.GetSprite(), Sprite("shape/plus"));
    EXPECT_EQ(shop.Tint, plain);
    for (const Ref<UI_VIP_ChangerSprite>& look : looks)
        EXPECT_EQ(look->img->GetSprite(), look->spriteDefault);
}

TEST_F(VipLooksOnScreens, TheGaragesBarWearsItToo) {
    // VIP has to be in the save before the garage loads, since this test checks that a new bar
    // comes up with the crown.
    StartVip();
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
    RunSeconds(1);
    EXPECT_EQ(ShopIcon().GetSprite(), Sprite("glyph/crown"));
}

} // namespace
} // namespace gm
