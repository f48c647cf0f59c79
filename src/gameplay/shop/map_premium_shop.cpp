#include "gameplay/shop/map_premium_shop.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/catalogue/scene_refresh.h"
#include "gameplay/shop/offers/offer_events_check.h"
#include "gameplay/shop/offers/offer_info_panels.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/premium_shop/bot_navigation.h"
#include "gameplay/shop/premium_shop/common_items.h"
#include "gameplay/shop/premium_shop/no_rubies_window.h"
#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"
#include "gameplay/shop/premium_shop/shop_sections.h"
#include "gameplay/shop/premium_shop/shop_stands.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/shop_catalog.h"
#include "gameplay/shop/shown_reward.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {

namespace {

using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;
using Res = PremiumShopConfig::ResourcesTypes;

constexpr float kRedrawPause = 0.3f; // s, closed while the common items are drawn again
constexpr float kSectionMargin = 16; // page units left of a section brought to the start

// The bar above shows what the screen now open needs; back in the garage's equipment it keeps its back arrow.
void RefreshTopPane() {
    const bool slots =
        Game::currentState == Game::GameState::Garage && Game::currentGarageState == Game::GarageState::Slots;
    if (const Ref<UI_TopPane> pane = UI_TopPane::IfAny(Include::ActiveOnly))
        pane->Show(slots, false);
}

// The map's category bar, with the offers badge under it, when the shop was opened from the map.
void ShowMapCategories(bool onMap, bool shown) {
    if (onMap)
        Map_UI_Categories::ShowOnMap(shown);
}

} // namespace

float Map_PremiumShop::SectionPosition(Sections section) {
    switch (section) {
    case Sections::resources: return 0.29f;
    case Sections::cards: return 0.95f;
    case Sections::cars: return 1;
    default: return 0;
    }
}

// The offers column grows with the offers on show, so a section is found where it stands; a page not laid out yet
// takes the usual share.
float Map_PremiumShop::PositionOf(Sections section) const {
    Ref<Node> start;
    if (section == Sections::resources && sectionResources)
        start = &sectionResources->node();
    if (section == Sections::cards && sectionCards)
        start = &sectionCards->node();
    const Ref<Widget> widget = start ? start->Get<Widget>() : nullptr;
    const Ref<ScrollView> page = Page();
    const Ref<Widget> content = page ? page->Content : nullptr;
    const float travel = page ? page->Travel(0) : 0;
    if (!widget || !content || travel <= 0 || content->ScreenRect().Width() <= 0)
        return SectionPosition(section);
    const float unitsPerPixel = content->Size().x / content->ScreenRect().Width();
    const float left = (widget->ScreenRect().Min.x - content->ScreenRect().Min.x) * unitsPerPixel;
    return Clamp01((left - kSectionMargin) / travel);
}

Ref<ScrollView> Map_PremiumShop::Page() const {
    return scrollSystem ? scrollSystem->scrollRect : nullptr;
}

void Map_PremiumShop::OnStart() {
    if (scrollSystem)
        scrollSystem->Init(this);
    Init();
}

void Map_PremiumShop::OnLateFrame() {
    if (_isShown && Page())
        FollowPage();
}

// A tab glides the page to its section and stays lit there; a page the player drags, flicks or wheels lights the tab
// of the section it comes to.
void Map_PremiumShop::FollowPage() {
    const float position = Page()->HorizontalPosition();
    if (scrollSystem->IsScrolling() || position == _followed) {
        _followed = position;
        return;
    }
    _followed = position;
    const Sections shown = SectionAt(position);
    if (shown == _section)
        return;
    _section = shown;
    if (BotNavigation)
        BotNavigation->Light(shown);
}

// The tab that would bring the page nearest to where it stands, so that a tab's own place keeps it lit.
Map_PremiumShop::Sections Map_PremiumShop::SectionAt(float position) const {
    Sections nearest = Sections::special_offers;
    for (const Sections section : {Sections::resources, Sections::cards, Sections::cars})
        if (std::abs(PositionOf(section) - position) <= std::abs(PositionOf(nearest) - position))
            nearest = section;
    return nearest;
}

void Map_PremiumShop::Init() {
    CommonItems::CheckCommonItems();
    DropUnsoundOfferEvents();
    if (NoRubiesWindow)
        NoRubiesWindow->Init();
    const Ref<Map_PremiumShop> self(this);
    if (BotNavigation)
        BotNavigation->Init([self](Sections section) { self->OnBotNavigation(section); });
    if (infoPopupManager)
        infoPopupManager->node().SetActive(true);
    auto onPremiumBuy = [self](ShopItemType type) { self->OnPremiumBuy(type); };
    if (sectionResources) {
        sectionResources->Init(
            onPremiumBuy, [self] { self->OnVideoPress(); }, [self] { self->OnVideoRubyPress(); },
            [self] { self->OnNoRubies(); });
        sectionResources->ReInit();
    }
    if (specialOffersManager)
        specialOffersManager->Init(onPremiumBuy, [self](ShopItemType type) { self->OnSpecialOffer_InfoPress(type); });
    if (sectionCards)
        sectionCards->Init(onPremiumBuy, [self] { self->OnNoRubies(); });
    if (sectionEquipments)
        sectionEquipments->Init(onPremiumBuy);
    if (sectionCars)
        sectionCars->Init(onPremiumBuy);
}

void Map_PremiumShop::ReInitSections() {
    if (sectionEquipments)
        sectionEquipments->ReInit();
    if (sectionCars)
        sectionCars->ReInit();
    if (sectionCards)
        sectionCards->ReInitNames();
    if (sectionResources)
        sectionResources->ReInit();
}

void Map_PremiumShop::Show(Sections section) {
    onShow.Fire();
    const bool glide = std::exchange(_isShown, true);
    if (ShowAnimator)
        ShowAnimator->SetBool(shop_anim::kIsOn, true);
    if (Game::currentState != Game::GameState::PremiumShop) {
        lastState = Game::currentState;
        Game::previousState = lastState;
        Game::currentState = Game::GameState::PremiumShop;
    }
    RefreshTopPane();
    StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown());
    // A window already open glides to the section; one that opens starts at it.
    _opening = !glide;
    const Sections chosen = Game::isActiveTutorial_CardsUpgrades ? Sections::cards : section;
    if (BotNavigation)
        BotNavigation->Section_OnPress(chosen);
    else
        OnBotNavigation(chosen);
    _opening = false;
    ReInitSections();
    // Offers that a stars event added without a word, and those whose time is up, show as the window opens.
    if (specialOffersManager)
        specialOffersManager->ReInit();
}

void Map_PremiumShop::Hide(bool changeState) {
    onHide.Fire();
    _isShown = false;
    // An offer's info does not stay open over the scene the window leaves for.
    if (infoPopupManager)
        infoPopupManager->Hide();
    if (ShowAnimator)
        ShowAnimator->SetBool(shop_anim::kIsOn, false);
    if (changeState) {
        Game::currentState = lastState;
        RefreshTopPane();
    }
    StopRoutine(_countdown);
}

// A tab glides the open page to its section; a window set up or opening starts there.
void Map_PremiumShop::OnBotNavigation(Sections section) {
    Log::Info("{}", EnumName(section));
    if (section == Sections::none)
        return;
    _section = section;
    if (scrollSystem && _isShown && !_opening)
        scrollSystem->ScrollTo(PositionOf(section));
    else if (scrollSystem)
        scrollSystem->JumpTo(PositionOf(section));
    _followed = Page() ? Page()->HorizontalPosition() : 0;
}

Routine Map_PremiumShop::Countdown() {
    const auto& config = PremiumShopConfig::instance();
    while (true) {
        const DateTime end = Progress::premShop().StartTime.AddHours(config.HoursToResetCommons);
        const TimeSpan left = end - Game::timeNow();
        if (GameFuncs::IsTimeUp(left)) {
            if (RefreshTimer)
                RefreshTimer->SetText("");
            StartRoutine(Redraw());
            co_return;
        }
        if (RefreshTimer)
            RefreshTimer->SetText(CountdownText(left, CountdownUnits::Two));
        co_await Seconds(1);
    }
}

Routine Map_PremiumShop::Redraw() {
    Hide(false);
    co_await Seconds(kRedrawPause);
    Init();
    Show(Sections::special_offers);
}

void Map_PremiumShop::CheckSpecialOffers() {
    DropUnsoundOfferEvents();
    auto& shop = Progress::premShop();
    const auto events = shop.specOfferEventsCacheds; // adding may read the shown offers, never these
    for (const auto& event : events)
        if (event.type == Progress::PremiumShop::SpecOfferEventCached::TypeSpecOfferEvent::Stars &&
            event.targetVal == Progress::game().Stars)
            for (ShopItemType offer : event.specOffers)
                shop.TryAddProgressSpecOffer(offer);
}

void Map_PremiumShop::CheckSpecialOffers_KeysPack() {
    const auto& game = Progress::game();
    const auto& constants = GameConstants::instance();
    if (game.GiftBoxes.Count() < constants.neetCountGiftBoxesInGarageToShowSpecOffer_KeysPack ||
        game.LevelTimePickLockingGiftBox < int(constants.LevelsTimePickLocking.size()))
        return;
    using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;
    const Box head = game.GiftBoxes[0];
    if ((head == Box::Golden && game.GoldenKeys == 0) || (head == Box::Silver && game.SilverKeys == 0)) {
        const Ref<Map_PremiumShop> self(this);
        Progress::premShop().TryAddProgressSpecOffer(ShopItemType::keys_pack,
                                                     [self](ShopItemType type) { self->OnAddSpecialOffer(type); });
    }
}

void Map_PremiumShop::OnUpgradeCar(int carId) {
    const auto* car = Progress::cars().GetCarInfo(carId);
    const auto* data = CarsData::Instance().GetCarData(carId);
    const auto* offer = PremiumShopConfig::instance().GetSpecOfferByReward_CardCarID(carId);
    if (car && data && offer && car->ActiveLevel_Upgrade == data->showCarPackOnUpgIndex) {
        const Ref<Map_PremiumShop> self(this);
        Progress::premShop().TryAddProgressSpecOffer(offer->TypeSku,
                                                     [self](ShopItemType type) { self->OnAddSpecialOffer(type); });
    }
    CheckSpecialOffers();
}

void Map_PremiumShop::OnAddSpecialOffer(ShopItemType type) {
    if (type == ShopItemType::none) {
        Log::Error("OnAddSpecialOffer NONE!");
        return;
    }
    if (!specialOffersManager)
        return;
    if (type == ShopItemType::keys_pack || type == ShopItemType::VIP)
        specialOffersManager->ReInit();
    else
        specialOffersManager->ShowNewSpecOffer(type);
}

void Map_PremiumShop::OnPremiumBuy(ShopItemType type) {
    using enum ShopItemType;
    auto presenter = RewardUnboxingController::Instance();
    if (type >= Card_Gator && type <= Card_Compactor && presenter) {
        if (const auto* card = PremiumShopConfig::instance().GetCard_Premium_TypeSKU(type)) {
            const Ref<Map_PremiumShop> self(this);
            presenter->ShowReward(RewardType::Card_UPG_Car, card->Quantity,
                                  {.OnCloseFromColled = [self] { self->Show(Sections::special_offers); },
                                   .Reward_CardCarID = card->CarId});
        }
    }
    if ((type == Car_Megalodon || type == Car_Compactor || type == Car_Harvester) && presenter) {
        Hide(false);
        // Owned by the crediting already: shown, then on to the garage.
        presenter->GiveAndShowRewards(
            {{.Type = RewardType::Car, .Count = 1, .Value = ShopCatalog::GetCarID_byTypeSKU(type), .IsGive = false}});
    }
    if (type == VIP || type == VIP_discount)
        ReInitVideoButtons();
    shop_refresh::Counters();
    shop_refresh::GaragePanels();
    if (specialOffersManager)
        specialOffersManager->ReInit();
    if (sectionCars)
        sectionCars->ReInit();
    if (sectionEquipments)
        sectionEquipments->ReInit();
}

void Map_PremiumShop::OnBuyCar(int) {
    Progress::premShop().TryRemoveProgressSpecOfferIfCanShow();
    if (specialOffersManager)
        specialOffersManager->ReInit();
}

void Map_PremiumShop::HideNewOfferPopUp() {
    if (specialOffersManager && specialOffersManager->pnlNewSpecOffer)
        specialOffersManager->pnlNewSpecOffer->Hide();
}

void Map_PremiumShop::OnSpecialOffer_InfoPress(ShopItemType type) {
    if (infoPopupManager)
        infoPopupManager->Show(type);
}

void Map_PremiumShop::OnNoRubies() {
    if (NoRubiesWindow)
        NoRubiesWindow->Show();
}

void Map_PremiumShop::ReInitVideoButtons() {
    if (!sectionResources)
        return;
    for (const auto& tile : {sectionResources->VideoItem_Resources, sectionResources->VideoItem_Ruby})
        if (tile)
            tile->SetButState();
}

void Map_PremiumShop::OnVideoPress() {
    Log::Info("OnPremium Video resources Press!");
    AskForVideo(false);
}

void Map_PremiumShop::OnVideoRubyPress() {
    Log::Info("OnPremium Video ruby Press!");
    AskForVideo(true);
}

void Map_PremiumShop::AskForVideo(bool isRuby) {
    const Ref<Map_PremiumShop> self(this);
    AdsWrapper::Instance().ShowVideo(isRuby ? "premium ruby" : "premium resources", [self, isRuby](bool done) {
        if (self)
            isRuby ? self->TakeVideoRubyReward(done) : self->TakeVideoReward(done);
    });
}

// A video that did not pay closes nothing: the window would stay shut, in the shop's state, with no reward on the
// stage to bring it back.
void Map_PremiumShop::TakeVideoReward(bool isCompleatVideo) {
    if (isCompleatVideo && !Progress::premShop().VideoResources_Buyed)
        PresentVideoReward(false);
}

void Map_PremiumShop::TakeVideoRubyReward(bool isCompleatVideo) {
    if (isCompleatVideo && !Progress::premShop().VideoRuby_Buyed)
        PresentVideoReward(true);
}

void Map_PremiumShop::PresentVideoReward(bool isRuby) {
    auto& shop = Progress::premShop();
    const auto& config = PremiumShopConfig::instance();
    const auto& draw = isRuby ? config.GetRandomRuby_Video() : config.GetRandomResource_Video();
    const auto kind = isRuby ? std::optional(RewardType::Ruby) : ShownAs(draw.Type);
    AnalyticsManager::LogEvent(EventCategoty::video, EventAction::ads_watched,
                               isRuby ? "free_rubies" : "free_resources");
    // Spent as soon as it has paid, so that a second tap or a quit cannot take it twice.
    (isRuby ? shop.VideoRuby_Buyed : shop.VideoResources_Buyed) = true;
    auto presenter = RewardUnboxingController::Instance();
    if (!kind || !presenter) {
        if (kind)
            ShopCatalog::AddBuyed_Resources(isRuby ? Res::Ruby : draw.Type, draw.Quantity);
        return;
    }
    Hide(false);
    // On the map the reward is shown on a clear stage, and the bar comes back with the shop.
    const bool onMap = lastState == Game::GameState::Map;
    ShowMapCategories(onMap, false);
    presenter->GiveAndShowRewardResource(*kind, draw.Quantity, true,
                                         {.OnCloseFromColled = Bind(this, isRuby ? &Map_PremiumShop::OnCloseReward_Ruby
                                                                                 : &Map_PremiumShop::OnCloseReward)});
}

// The shop comes back at its offers, and on the map with the bar. The tile was marked when the video paid.
void Map_PremiumShop::OnCloseReward() {
    Show(Sections::special_offers);
    ShowMapCategories(lastState == Game::GameState::Map, true);
}

void Map_PremiumShop::OnCloseReward_Ruby() {
    OnCloseReward();
}

} // namespace gm
