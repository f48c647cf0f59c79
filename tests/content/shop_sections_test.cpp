/*
 * Hosts the premium shop alone in a scene and checks that its tiles, tabs and info pages agree
 * with the saved progress and the config. The fixture holds the shop, a finger and the live save,
 * so a test sets currency or ownership directly, acts, and reads the outcome from the objects the
 * shop itself works on. Most purchases go through TapOn, which needs the button to be visible and
 * uncovered. Timing is part of the checks: Open waits for the section to settle, and tests let
 * seconds pass or move the clock to end a period.
 */
#include "content/panels/shop/shop_panels.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/offer_info_panels.h"
#include "gameplay/shop/offers/special_offer_kinds.h"
#include "gameplay/shop/premium_shop/bot_navigation.h"
#include "gameplay/shop/premium_shop/no_rubies_window.h"
#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"
#include "gameplay/shop/premium_shop/shop_sections.h"
#include "gameplay/shop/premium_shop/shop_stands.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

// The shop in a scene of its own, pressed by a finger.
class ShopSections : public GameTest {
protected:
    // The host gets two frames to start before the shop is asked for, so that the handle is not
    // taken too early.
    ShopSections() {
        AddShopHost(Node::Create("host"));
        RunFrames(2);
        shop = Map_PremiumShop::Instance();
    }

    // Show only starts the change of section; the 0.6 s let it play before a test taps. The card
    // pack test waits a second more, as its page is still gliding.
    void Open(Map_PremiumShop::Sections section) {
        shop->Show(section);
        RunSeconds(0.6f);
    }

    // A real tap where the player sees the button; fails when it is hidden or covered.
    void TapOn(const Ref<Button>& button) {
        // A fatal assertion leaves only this helper. The calling test is marked as failed but
        // carries on with its next line.
        ASSERT_TRUE(button);
        // The button is recognised by the address of its node. The first match that can be pressed
        // is tapped and ends the call, so the failure below is reached only when nothing
        // qualifies.
        for (const Pressable& widget : FindPressables())
            if (widget.Target == &button->node() && !widget.Covered && widget.Interactable)
                return player.TapAt(widget.TapPoint);
        FAIL() << "not pressable: " << button->node().Name();
    }

    Ref<Map_PremiumShop> shop;
    Player player{*this};
    // A reference to the live save, not a copy: writing Currency here changes what the shop
    // charges against on the next tap.
    Progress::Game& game = Progress::game();
};

// The weapons pack lists each of its pieces with its own picture; a pack of resources shows none of them.
TEST_F(ShopSections, AnOfferTileListsThePiecesOfTheWeaponsPackOnly) {
    // The tile is built straight from its template, without opening the shop, so only ReInit
    // decides what it shows.
    const auto tile = Templates::Load("Shop/offer_tile").Instantiate().Get<Map_PremiumShop_SpecialOffer_Resources>();
    ASSERT_TRUE(tile);
    const auto shownPieces = [&] {
        // A piece counts when it is active itself and at least one picture under it has a named
        // sprite. Inactive pictures are searched too, so the drawing and the active flag are
        // judged separately.
        return std::ranges::count_if(tile->rewards.equipment, [](const Ref<Node>& piece) {
            const auto pictures = piece->GetAllInChildren<Picture>(Include::Inactive);
            const bool drawn =
                std::ranges::any_of(pictures, [](const Ref<Picture>& p) { return !p->GetSprite().Name().empty(); });
            return piece->IsActiveSelf() && drawn;
        });
    };
    tile->ReInit(ShopItemType::gadgets_pack);
    EXPECT_EQ(shownPieces(), 4);
    // The same tile is reused on purpose: the four pieces shown for the first pack have to be gone
    // again, not merely absent from a fresh tile.
    tile->ReInit(ShopItemType::Mega_Pack);
    EXPECT_EQ(shownPieces(), 0);
}

TEST_F(ShopSections, ACommonTileSellsItsDrawnItemOnceAndTellsWhenRubiesAreShort) {
    Open(Map_PremiumShop::Sections::resources);
    const auto& saved = Progress::premShop().Resources_CommonItems;
    const auto& tiles = shop->sectionResources->CommonItems;
    // The saved ID is an index into the config's list of common items, and the tile has to carry
    // the same index, or the price below would belong to another item.
    const int id = saved[0].ID;
    const auto& entry = PremiumShopConfig::instance().ResourcesCommon[std::size_t(id)];
    ASSERT_EQ(tiles[0]->Index, id);

    // One ruby short here and exactly the price further down: together they pin the limit, at
    // which an equal amount is enough.
    game.Currency = entry.Price - 1;
    TapOn(tiles[0]->But);
    EXPECT_FALSE(saved[0].Buyed);
    EXPECT_TRUE(shop->NoRubiesWindow->ShowAnimator->GetBool(AnimId("is_ON")));

    // A second short press shows it for its full 3 s again, and a tap on it puts it away at once.
    RunSeconds(2);
    TapOn(tiles[0]->But);
    // Four seconds have now passed since the first tap, more than the 3 s the note lasts, so it
    // can be on only if the second tap started its time again.
    RunSeconds(2);
    const Ref<Animator> note = shop->NoRubiesWindow->ShowAnimator;
    EXPECT_TRUE(note->GetBool(AnimId("is_ON")));
    // That makes 3.1 s since the second tap, just past the full time.
    RunSeconds(1.1f);
    EXPECT_FALSE(note->GetBool(AnimId("is_ON")));
    TapOn(tiles[0]->But);
    TapOn(shop->NoRubiesWindow->But);
    EXPECT_FALSE(note->GetBool(AnimId("is_ON")));
    // The flag drops at once; half a second later the note's button must also be gone from the
    // pressable widgets, or it would catch taps meant for what lies beneath.
    RunSeconds(0.5f);
    for (const Pressable& widget : FindPressables())
        EXPECT_NE(widget.Target, &shop->NoRubiesWindow->But->node()) << "a note put away takes no taps";

    game.Currency = entry.Price;
    RunSeconds(0.5f); // the player reads the message, then taps again
    TapOn(tiles[0]->But);
    // The second tap follows with no wait, and TapOn requires the button to be still pressable
    // then. It must neither charge nor undo the purchase.
    TapOn(tiles[0]->But); // a double tap
    // The purse held exactly one price, so 0 means one full charge.
    EXPECT_EQ(game.Currency, 0);
    EXPECT_TRUE(saved[0].Buyed);
    EXPECT_TRUE(tiles[0]->IsBuyed());
    EXPECT_TRUE(tiles[0]->StateAnimator->GetBool(AnimId("is_PURCHASED")));
}

// Each tap grants, the second half of a double tap aside.
TEST_F(ShopSections, PremiumTilesGrantForNothingAtEveryTap) {
    Open(Map_PremiumShop::Sections::resources);
    const auto& config = PremiumShopConfig::instance();
    const int keys = game.SilverKeys, rubies = game.Currency;
    TapOn(shop->sectionResources->PremiumItem_SilverKey->But);
    // Half a second sets the next tap apart from the first, so it counts as a new one and not as
    // the second half of a double tap.
    RunSeconds(0.5f);
    TapOn(shop->sectionResources->PremiumItem_SilverKey->But);
    TapOn(shop->sectionResources->PremiumItem_SilverKey->But);
    // Three taps give two grants: the first, then one for the quick pair that follows.
    EXPECT_EQ(game.SilverKeys, keys + 2 * config.SilverKey);
    EXPECT_EQ(game.Currency, rubies);
}

// A common card pack is paid, its tile goes bought, its cards are shown on the presenter and the shop comes back at
// its offers.
TEST_F(ShopSections, ACommonCardPackShowsItsCardsThenTheShopReturnsAtItsOffers) {
    Open(Map_PremiumShop::Sections::cards);
    const auto& saved = Progress::premShop().Cards_CommonItems;
    const auto& tile = shop->sectionCards->CommonItems[1];
    const auto& entry = PremiumShopConfig::instance().CardsCommon[std::size_t(saved[1].ID)];
    // Remembered before the purchase, since the cards are checked twice against this count: once
    // right after paying and once after the show.
    const int cards = Progress::cars().GetCarInfo(entry.CarId)->UpgradeCards_Count;
    game.Currency = entry.Price;
    RunSeconds(1); // the page glides to the cards
    TapOn(tile->But);
    EXPECT_TRUE(saved[1].Buyed);
    EXPECT_TRUE(tile->IsBuyed());
    EXPECT_EQ(game.Currency, 0);
    // The cards are credited at the moment of purchase, before the presenter has shown anything.
    EXPECT_EQ(Progress::cars().GetCarInfo(entry.CarId)->UpgradeCards_Count, cards + entry.Quantity);

    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    // For a card reward, Value holds the ID of the car the cards belong to.
    EXPECT_EQ(presenter->CurrentReward()->Value, entry.CarId);
    presenter->TakeRewardPress(true);
    // Both conditions are needed: the presenter has to be done and the shop has to be back before
    // the section can be judged.
    ASSERT_TRUE(RunUntil([&] { return !presenter->IsBusy() && shop->IsShown(); }));
    EXPECT_EQ(shop->CurrentSection(), Map_PremiumShop::Sections::special_offers);
    EXPECT_EQ(Progress::cars().GetCarInfo(entry.CarId)->UpgradeCards_Count, cards + entry.Quantity)
        << "shown, not credited again";
}

TEST_F(ShopSections, TheCommonItemsAreDrawnAnewWhenThePeriodEndsWithTheShopOpen) {
    auto& saved = Progress::premShop();
    // The flags are set before the section opens, so the tiles come up as bought; the two
    // assertions after Open confirm that starting point.
    saved.Resources_CommonItems[0].Buyed = true;
    saved.VideoResources_Buyed = true;
    Open(Map_PremiumShop::Sections::resources);
    ASSERT_TRUE(shop->sectionResources->CommonItems[0]->IsBuyed());
    ASSERT_TRUE(shop->sectionResources->VideoItem_Resources->IsBuyed());

    AdvanceClock(TimeSpan::FromHours(PremiumShopConfig::instance().HoursToResetCommons));
    // Waiting for the saved flag alone would be too early, because the shop goes out of sight
    // during the redraw and its tiles are read below.
    ASSERT_TRUE(RunUntil([&] { return !saved.Resources_CommonItems[0].Buyed && shop->IsShown(); }));
    RunFrames(2);
    for (std::size_t i = 0; i < shop->sectionResources->CommonItems.size(); ++i) {
        const auto& tile = shop->sectionResources->CommonItems[i];
        // The new draw may pick the same item again, so the tile is compared with the save and not
        // with its earlier index.
        EXPECT_EQ(tile->Index, saved.Resources_CommonItems[i].ID);
        EXPECT_FALSE(tile->IsBuyed());
    }
    EXPECT_FALSE(shop->sectionResources->VideoItem_Resources->IsBuyed());
}

TEST_F(ShopSections, OwnedEquipmentLeavesItsPlaceToAPlaceholder) {
    Open(Map_PremiumShop::Sections::cars);
    const auto& section = *shop->sectionEquipments;
    const auto& tile = section.Equipments[0];
    // A copy, taken before the purchase, so the checks below ask about the item that was sold
    // whatever the tile holds afterwards.
    const auto item = tile->equipmentData;
    ASSERT_FALSE(Gadgets_GetInfos::Instance().GetBuyed(item.Type, item.ID));
    // The click is fired directly, so this test does not depend on the stand being scrolled into
    // view.
    section.Equipments[0]->But->OnClick.Fire();
    EXPECT_TRUE(Gadgets_GetInfos::Instance().GetBuyed(item.Type, item.ID));
    EXPECT_FALSE(tile->node().IsActiveSelf());
    EXPECT_TRUE(section.placeholders[0]->IsActiveSelf());
    // The neighbour's placeholder stays hidden: only the place of the bought item is swapped.
    EXPECT_FALSE(section.placeholders[1]->IsActiveSelf());
}

// Every premium car owned leaves the row to its placeholders, keeping its length; the redraw of the common items,
// which sets the sections up again, makes no more of them.
TEST_F(ShopSections, OwnedCarsLeaveTheirPlacesToPlaceholdersThatARedrawDoesNotMultiply) {
    const auto& section = *shop->sectionCars;
    const std::size_t stands = section.cars.size();
    ASSERT_GT(stands, 0u);
    ASSERT_EQ(section.placeholders.size(), stands);
    // The template's parent is the row itself, which holds the stands, the template and the copies
    // made from it.
    const Node& row = *section.defPlugTemplate->Parent();
    const auto shownInRow = [&] {
        int shown = 0;
        for (const Ref<Node>& child : row.Children())
            shown += child->IsActiveSelf();
        return shown;
    };
    // Ownership is written straight into the save before the section opens, so no purchase is
    // involved.
    for (const auto& car : PremiumShopConfig::instance().CarsPremium)
        Progress::cars().GetCarInfo(car.ID)->Buyed = true;
    Open(Map_PremiumShop::Sections::cars);
    AdvanceClock(TimeSpan::FromHours(PremiumShopConfig::instance().HoursToResetCommons));
    // The shop is still shown just after the clock moves. Without waiting for it to disappear
    // first, the next wait would succeed at once and the checks would run before the redraw.
    ASSERT_TRUE(RunUntil([&] { return !shop->IsShown(); }));
    ASSERT_TRUE(RunUntil([&] { return shop->IsShown(); }));
    EXPECT_EQ(section.placeholders.size(), stands);
    // With 3 stands, for example, the row has 7 children: 3 stands, 1 template and 3 placeholders.
    // A second set of copies would make it 10.
    EXPECT_EQ(row.ChildCount(), int(2 * stands + 1)) << "the stands, the template and one copy a stand";
    for (std::size_t i = 0; i < stands; ++i) {
        EXPECT_FALSE(section.cars[i]->node().IsActiveSelf());
        EXPECT_TRUE(section.placeholders[i]->IsActiveSelf());
    }
    // As many children are visible as there were stands, which also shows that the template itself
    // stays hidden.
    EXPECT_EQ(shownInRow(), int(stands));
}

// The equipment page lists the weapons pack's four pieces in a room made for them; another pack keeps the text it
// has, in a smaller room.
TEST_F(ShopSections, TheEquipmentInfoListsTheWeaponsPackInItsOwnRoom) {
    const auto& page = *shop->infoPopupManager->pnlInfo_EquipmentsPack.As<PremiumShop_Info_Panel_Equipmets>();
    const auto& room = *page.layoutElement_txtContains;
    for (const ShopItemType pack : {ShopItemType::gadgets_pack, ShopItemType::gadgets_pack_discount}) {
        // Cleared for each pack, so the text read below must come from this ReInit and cannot be
        // left over from the pack before.
        page.txtContains->SetText("");
        shop->infoPopupManager->pnlInfo_EquipmentsPack->ReInit(pack);
        const std::string& text = page.txtContains->Text();
        EXPECT_TRUE(text.starts_with("- ")) << text;
        // Four lines are joined by three line breaks, with none after the last.
        EXPECT_EQ(std::ranges::count(text, '\n'), 3) << text;
        EXPECT_EQ(room.Min().y, 400);
        EXPECT_EQ(room.Preferred().y, 400);
    }
    const std::string listed = page.txtContains->Text();
    shop->infoPopupManager->pnlInfo_EquipmentsPack->ReInit(ShopItemType::Mega_Pack);
    EXPECT_EQ(page.txtContains->Text(), listed);
    EXPECT_EQ(room.Min().y, 100);
    EXPECT_EQ(room.Preferred().y, 100);
}

// The tab that is lit follows the page as the player drags it along, and a tab that was pressed stays lit.
TEST_F(ShopSections, TheLitTabFollowsThePageAndStaysWithAPressedTab) {
    using Section = Map_PremiumShop::Sections;
    Open(Section::special_offers);
    // Reads the lit section from the tabs' animators and expects exactly one at every call. With
    // none lit it returns none, so the test goes on without reading an empty list.
    const auto lit = [&] {
        std::vector<Section> sections;
        for (const auto& tab : shop->BotNavigation->Buttons)
            if (tab->ShowAnimator->GetBool(AnimId("is_ON")))
                sections.push_back(tab->Section);
        EXPECT_EQ(sections.size(), 1u);
        return sections.empty() ? Section::none : sections[0];
    };
    const Rect view = shop->scrollSystem->scrollRect->node().Get<Widget>()->ScreenRect();
    std::vector<Section> passed{lit()};
    // Each drag pulls the page a quarter of the view to the left, until the scroll position
    // reaches its right end at 1.
    while (shop->scrollSystem->scrollRect->HorizontalPosition() < 1) {
        player.Drag(view.Center(), view.Center() - Vec2(view.Width() / 4, 0));
        RunSeconds(1); // until the page has coasted to a stop
        // Only changes are recorded, so several drags within one section leave a single entry.
        if (lit() != passed.back())
            passed.push_back(lit());
        // The four sections passed once give four entries. A fifth means that the light jumped
        // back or repeated, and the assertion ends the loop there.
        ASSERT_LT(passed.size(), 5u);
    }
    EXPECT_EQ(passed,
              (std::vector<Section>{Section::special_offers, Section::resources, Section::cards, Section::cars}));

    TapOn(shop->BotNavigation->Buttons[2]->Unselected_Btn);
    RunSeconds(1.5f);
    EXPECT_EQ(shop->BotNavigation->Buttons[2]->Section, Section::cards);
    // The check comes after the glide has ended, so it covers the tabs the page passed on its way
    // from the cars back to the cards.
    EXPECT_EQ(lit(), Section::cards);
    EXPECT_NEAR(shop->scrollSystem->scrollRect->HorizontalPosition(), shop->PositionOf(Section::cards), 1e-3f);
}

} // namespace
} // namespace gm
