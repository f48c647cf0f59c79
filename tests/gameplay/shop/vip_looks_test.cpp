/*
 * Checks that widgets take their look from the saved progress: the duration text of the VIP offer,
 * and a picture and a node that follow the VIP flag. Each test builds bare nodes, writes the
 * progress directly and calls ReInit, then reads back the text, sprite, tint or active state.
 */
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/offers/offer_info_panels.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"
#include "support/game_test.h"

namespace gm {
namespace {

class VipLooks : public GameTest {};

TEST_F(VipLooks, TheInfoPanelCountsWholeDaysOfTheOffersTime) {
    Node& node = Node::Create("vip info");
    auto& panel = node.Add<PremiumShop_InfoPanel_VIP>();
    panel.txtDurationVIP = node.AddChild("duration").Add<Label>();
    // A day that is not full does not count: 60 hours are 2.5 days and show 2, and 23 hours show
    // 0.
    for (const auto& [hours, days] : {std::pair{72, "3"}, {60, "2"}, {23, "0"}}) {
        Progress::premShop().GetSpecOfferCached(ShopItemType::VIP)->hourToHide = hours;
        panel.ReInit(ShopItemType::VIP);
        EXPECT_EQ(panel.txtDurationVIP->Text(), std::string("VALID FOR ") + days + " DAYS FROM THE DAY OF PURCHASE");
    }
}

TEST_F(VipLooks, ASwitchShowsTheStatusAndGivesBackItsFirstColour) {
    Node& node = Node::Create("badge");
    auto& picture = node.Add<Picture>();
    // The look is given no default colour, so this tint has to be remembered before the VIP colour
    // covers it.
    picture.Tint = Color::Hex(0x336699);
    auto& look = node.Add<UI_VIP_ChangerSpriteAndColor>();
    look.img = picture;
    look.spriteDefault = "box/silver";
    look.spriteVIP = "box/golden";
    look.clrVIP = Color::Hex(0xFFD700);
    Node& crown = Node::Create("crown");
    crown.Add<UI_VIP_ChangerGO>();
    auto& manager = Node::Create("looks").Add<UI_VIP_VisualManager>();
    RunFrames(1);

    Progress::game().VIP_Active = true;
    manager.ReInit();
    EXPECT_EQ(picture.GetSprite(), Sprite("box/golden"));
    EXPECT_EQ(picture.Tint, Color::Hex(0xFFD700));
    EXPECT_TRUE(crown.IsActiveSelf());

    Progress::game().VIP_Active = false;
    manager.ReInit();
    EXPECT_EQ(picture.GetSprite(), Sprite("box/silver"));
    EXPECT_EQ(picture.Tint, Color::Hex(0x336699));
    EXPECT_FALSE(crown.IsActiveSelf());
}

} // namespace
} // namespace gm
