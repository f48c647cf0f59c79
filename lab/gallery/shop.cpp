/*
 * Takes the shop through its states and photographs each one: the sections and their pop-ups, the
 * map's badge, the unboxing of rewards and a few single panels. ShowAll runs the four steps in a
 * fixed order for every exhibit. They share the player's progress, which they write to directly to
 * bring a state about, and what one step leaves there the next one finds. Windows are reached
 * through their static Instance, so a host must be in place before they are used.
 */
#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_panels.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/inspection.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/offer_info_panels.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_catalog.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "lab/gallery/exhibit.h"

// The shop's windows over a stand-in for the map, in each of their states.
namespace gm::lab {
namespace {

using Section = Map_PremiumShop::Sections;
using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

void Photograph(Studio& studio, std::string_view folder, std::string_view name, float seconds = 1.2f) {
    studio.Photograph(fmt::format("{}/{}", folder, name), seconds);
}

// Goes from an untouched shop to one with purchases, so the plain sections have to be photographed
// first.
void ShowShop(Studio& studio, std::string_view folder) {
    studio.RunFrames(1); // the game's clock starts, which dates the offers
    Progress::game().Stars = 12;
    for (ShopItemType offer : {ShopItemType::megalodon_carpack, ShopItemType::weevil_Pack, ShopItemType::Car_Harvester,
                               ShopItemType::gadgets_pack, ShopItemType::keys_pack})
        Progress::premShop().TryAddProgressSpecOffer(offer);
    Node& host = Node::Create("shop host");
    AddShopHost(host);
    // The host gets two frames to start its components before the shop is fetched and used.
    studio.RunFrames(2);
    const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance();
    constexpr struct {
        Section Shown;
        const char* Name;
    } kSections[] = {{Section::special_offers, "shop_offers"},
                     {Section::resources, "shop_resources"},
                     {Section::cards, "shop_cards"},
                     {Section::cars, "shop_cars"}};
    // Show moves straight from one section to the next; there is no need to hide the shop between
    // them while the progress stays the same.
    for (const auto& section : kSections) {
        shop->Show(section.Shown);
        Photograph(studio, folder, section.Name);
    }
    // Taken for the day: the free video and the first resource bought, beside those still on offer.
    Progress::premShop().VideoResources_Buyed = true;
    // Written straight into the progress, which the open window is not told of; it is hidden and
    // shown again below so that it displays the change. The first common item must already exist
    // by this point.
    Progress::premShop().Resources_CommonItems[0].Buyed = true;
    shop->Hide(true);
    shop->Show(Section::resources);
    Photograph(studio, folder, "shop_resources_taken");
    // The offers that events bring, further along the column.
    for (ShopItemType offer : {ShopItemType::megalodon_carpack, ShopItemType::gadgets_pack}) {
        shop->Hide(true);
        shop->Show(Section::special_offers);
        // Scrolling comes after Show, since the offers must be the section on display. The picture
        // takes the enum's name, as in shop_offers_gadgets_pack.
        shop->scrollSystem->ScrollToSpecOfferByType(offer);
        Photograph(studio, folder, fmt::format("shop_offers_{}", EnumName(offer)), 0.6f);
    }
    constexpr struct {
        ShopItemType Offer;
        const char* Name;
    } kInfos[] = {{ShopItemType::VIP, "info_vip"},
                  {ShopItemType::Mega_Pack, "info_pack"},
                  {ShopItemType::megalodon_carpack, "info_premium_car"},
                  {ShopItemType::gadgets_pack, "info_equipment"}};
    for (const auto& info : kInfos) {
        shop->OnSpecialOffer_InfoPress(info.Offer);
        Photograph(studio, folder, info.Name, 0.8f);
        // Closed after each picture, so that the next offer's details do not open over these.
        shop->infoPopupManager->Hide();
    }
    // The item is entered in the progress first and the shop told of the purchase second, so the
    // offers shown next are those of a player who has VIP. Nothing here takes it away again, so
    // the later steps run with it too.
    ShopCatalog::EnrollmentItemToProgress(ShopItemType::VIP);
    shop->OnPremiumBuy(ShopItemType::VIP);
    shop->Show(Section::special_offers);
    Photograph(studio, folder, "shop_offers_vip");
    shop->specialOffersManager->ShowNewSpecOffer(ShopItemType::megalodon_carpack);
    Photograph(studio, folder, "new_offer");
    // The pop-up is put away before the shop that raised it, and the shop before its host.
    shop->HideNewOfferPopUp();
    shop->Hide(true);
    host.DestroyNow();
}

// The map's badge of the offers, as the map shows it.
void ShowBadge(Studio& studio, std::string_view folder) {
    // Kept so that the scene can be put back at the end; the badge is photographed as if the game
    // were on the map.
    const Game::Scenes scene = Game::currentGameScene;
    Game::currentGameScene = Game::Scenes::Map;
    Game::currentState = Game::GameState::Map;
    // ShowShop left the stars at 12. The badge needs as many as the configuration asks for before
    // offers may be shown, so the number is read from there and follows any change to it.
    Progress::game().Stars = GameConstants::instance().needStarsToCanShowSpecOffers;
    for (ShopItemType offer : {ShopItemType::weevil_Pack, ShopItemType::megalodon_carpack})
        Progress::premShop().TryAddProgressSpecOffer(offer);
    Node& host = Node::Create("badge host");
    AddShopHost(host);
    studio.RunFrames(2);
    // Has the badge gather its offers again, now that the scene, the stars and the offers are all
    // set.
    Map_UI_SpecOffer_Small_Controller::Instance()->ReInit();
    // An empty badge is logged but does not stop the run; the picture is still taken.
    if (Map_UI_SpecOffer_Small_Controller::Instance()->Offers().empty())
        Log::Error("No offer for the badge");
    Photograph(studio, folder, "offer_badge", 1.6f);
    host.DestroyNow();
    Game::currentGameScene = scene;
}

// One presenter serves every reward here, so each has to be taken and its closing finished before
// the next is given.
void ShowUnboxing(Studio& studio, std::string_view folder) {
    Node& host = Node::Create("presenter host");
    host.AddChild("sky camera").Add<Camera>();
    AddShopHost(host);
    studio.RunFrames(2);
    // The box has to be in the progress before ShowUnboxing is called, as the call itself names no
    // box.
    Progress::game().GiftBoxes.Add(Box::Golden);
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    presenter->ShowUnboxing();
    Photograph(studio, folder, "unboxing_shake", 0.6f);
    // One picture for each reward. The limit of 6 ends the loop even if the presenter stays busy.
    for (int i = 0; presenter->IsBusy() && i < 6; ++i) {
        Photograph(studio, folder, fmt::format("unboxing_reward_{}", i + 1), 1.4f);
        // Read before the press, which moves the presenter on. With three rewards it sees 2, 1 and
        // 0 left, so the third is still photographed and taken, and then the loop ends.
        const bool last = presenter->RewardsLeft() == 0; // the presenter then closes, with nothing more to show
        presenter->TakeRewardPress(false);
        if (last)
            break;
    }
    // Time for the presenter to finish closing before it is used again.
    studio.RunFrames(60);
    using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;
    // A card pack comes sealed, shakes, then opens to its car's card.
    presenter->ShowReward(RewardType::Card_UPG_Car, 3, {.Reward_CardCarID = 7});
    // Two pictures with no press between them: the time that passes is enough to carry the pack
    // from sealed to open.
    Photograph(studio, folder, "card_sealed", 1.0f);
    Photograph(studio, folder, "card_open", 1.0f);
    presenter->TakeRewardPress(false);
    studio.RunFrames(60);
    // A won drone stands where a car would, and a won box drops in with its kind's name.
    presenter->GiveAndShowRewards(
        {{.Type = RewardType::Drone, .Count = 1, .Value = 2, .IsGive = false}, RewardEntry::WonBox(Box::Silver)});
    Photograph(studio, folder, "drone_reward", 1.8f);
    // Both rewards were given in one call, so this press brings up the second and the next one
    // closes the presenter.
    presenter->TakeRewardPress(false);
    Photograph(studio, folder, "won_box_reward", 1.4f);
    presenter->TakeRewardPress(false);
    studio.RunFrames(60);
    presenter->GiveAndShowRewards({{.Type = RewardType::Car, .Count = 1, .Value = 7, .IsGive = false}});
    // The last reward needs no press, as the host is destroyed with it still on show.
    Photograph(studio, folder, "car_reward", 1.8f);
    host.DestroyNow();
}

// Each panel goes through the same steps: instantiate, run one frame so that its components start,
// show, photograph, destroy.
void ShowPanels(Studio& studio, std::string_view folder) {
    Node& bonus = Templates::Load(kDailyBonusTemplate).Instantiate();
    studio.RunFrames(1);
    bonus.Get<UI_DailyBonus>()->Show();
    Photograph(studio, folder, "daily_bonus");
    bonus.DestroyNow();

    Node& popUp = Templates::Load(kGiftBoxPresentationTemplate).Instantiate();
    studio.RunFrames(1);
    popUp.Get<Map_UI_GiftBox_Presentation>()->Show(Box::Golden);
    Photograph(studio, folder, "won_gift_box", 0.8f);
    popUp.DestroyNow();

    // Added before the panel is made, so that Init(0) has a box to find.
    Progress::game().GiftBoxes.Add(Box::Silver);
    Node& unlock = Templates::Load(kGiftBoxUnlockTemplate).Instantiate();
    studio.RunFrames(1);
    unlock.Get<GiftBoxUnlockPanel>()->Init(0);
    Photograph(studio, folder, "gift_box_unlock");
    unlock.DestroyNow();
}

// The language must be loaded before any window is made. The backdrop is only switched off for the
// unboxing, not destroyed, because ShowPanels needs it again.
void ShowAll(Studio& studio, std::string_view folder, std::string_view language) {
    Splash_Controller::InitGame();
    Localization::LoadLanguage(language);
    Node& scenery = PanelBackdrop();
    ShowShop(studio, folder);
    ShowBadge(studio, folder);
    // The stage is filmed over the scene's world, which the panels' backdrop would hide.
    scenery.SetActive(false);
    ShowUnboxing(studio, folder);
    scenery.SetActive(true);
    ShowPanels(studio, folder);
    scenery.DestroyNow();
}

// Four exhibits run the same steps. Each writes to a folder of its own, since the names of the
// pictures are the same in all of them.
const Registered<Exhibit> kShop("shop/windows", {[](Studio& studio) { ShowAll(studio, "shop", PlayersLanguage()); }});
const Registered<Exhibit> kGerman("shop/narrow_german",
                                  {[](Studio& studio) { ShowAll(studio, "shop/de_4x3", "de-DE"); }, 1024, 768});
const Registered<Exhibit>
    kEnglishNarrow("shop/narrow_english",
                   {[](Studio& studio) {
                        // The folder takes the first two letters of the language code: "en-US"
                        // gives shop/en_4x3.
                        ShowAll(studio, fmt::format("shop/{}_4x3", PlayersLanguage().substr(0, 2)), PlayersLanguage());
                    },
                    1024, 768});
// No size is given, so this one takes the exhibit's default, like shop/windows.
const Registered<Exhibit> kGermanWide("shop/wide_german",
                                      {[](Studio& studio) { ShowAll(studio, "shop/de_16x9", "de-DE"); }});

} // namespace
} // namespace gm::lab
