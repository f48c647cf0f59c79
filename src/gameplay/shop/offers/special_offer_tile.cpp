/*
 * Draws one offer tile from three sources: the configuration gives the contents and picture paths,
 * the cached offer the sale, saving and popular marks, and the shown offer the time it ends.
 * ReInit stores the offer's type first, since the later steps look everything up by it. Presses
 * and the end of the countdown leave through the callbacks given to Init, so the tile itself
 * neither sells nor removes anything.
 */
#include "gameplay/shop/offers/special_offer_tile.h"

#include "engine/math/scalar.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/offers/offer_visual_parts.h"
#include "gameplay/shop/reward_presentation_scene.h"

namespace gm {

namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

// The server's percent is any float: one past int's range shows as the largest int.
std::string Percent(float value) {
    // Half is added before the conversion to round to the nearest whole: 24.6 becomes 25.1 and
    // shows as 25.
    return std::to_string(ToInt(value + 0.5));
}

} // namespace

// An empty callback is allowed: each is tested before its call, and that press or time-out then
// does nothing.
void Map_PremiumShop_SpecialOffer::Init(OnType onBuy, OnType onInfo, OnType onTimeIsUp) {
    _onBuy = std::move(onBuy);
    _onInfo = std::move(onInfo);
    _onTimeIsUp = std::move(onTimeIsUp);
}

void Map_PremiumShop_SpecialOffer::BindButtons() {
    Listen(But, &Map_PremiumShop_SpecialOffer::OnPress_Buy);
    Listen(But_Info, &Map_PremiumShop_SpecialOffer::OnPress_Info);
}

void Map_PremiumShop_SpecialOffer::ReInit(ShopItemType type) {
    const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(type);
    // An offer without contents leaves the tile showing, and selling, what it had before.
    if (!offer)
        return;
    // This must come first: the picture step reads the _type it sets. ReInitContents is the hook
    // for derived tiles and runs on a tile that is otherwise complete.
    BaseReInit(*offer);
    ReInit_OfferPlaceHolder();
    ReInitContents(*offer);
}

void Map_PremiumShop_SpecialOffer::BaseReInit(const PremiumShopConfig::SpecOffer& offer) {
    _type = offer.TypeSku;
    _typeDiscount = offer.typeSkuDiscount;
    ReInit_MarkerPopular();
    ReInit_Timer();
    ReInit_Prices();
    ReInit_Saved();
}

void Map_PremiumShop_SpecialOffer::ReInit_MarkerPopular() {
    const auto* cached = Progress::premShop().GetSpecOfferCached(_type);
    // An offer with no cached entry counts as not popular; in the same way its sale and saving
    // count as 0 below.
    SetShown(markerPopularGO, cached && cached->isPopular);
}

void Map_PremiumShop_SpecialOffer::ReInit_Prices() {
    const auto* cached = Progress::premShop().GetSpecOfferCached(_type);
    // Both conditions are needed: with a sale of 30 but no discount member, the tile shows no
    // discount and a press asks for the ordinary offer. OnPress_Buy relies on this flag.
    const float sale = cached ? cached->salePercent : 0;
    // A sale is granted as the discount member, which the crediting maps back to the offer.
    isDiscount = sale > 0 && _typeDiscount != ShopItemType::none;
    SetShown(discountSaleGO, isDiscount);
    if (txtDiscountSale && isDiscount)
        txtDiscountSale->SetText(Percent(sale) + " % " + Localize("DISCOUNT"));
}

void Map_PremiumShop_SpecialOffer::ReInit_Saved() {
    const auto* cached = Progress::premShop().GetSpecOfferCached(_type);
    const float saved = cached ? cached->savedPercent : 0;
    SetShown(savedGO, saved > 0);
    if (txtSaved && saved > 0)
        txtSaved->SetText(Percent(saved) + "%");
}

void Map_PremiumShop_SpecialOffer::ReInit_Timer() {
    // With no timer node the countdown does not start, so this method leads to no time-out
    // callback either.
    if (!timerGO)
        return;
    // The countdown is hidden first, so that a tile reused for an offer without one does not keep
    // the old clock.
    SetShown(timerGO, false);
    isTimerWorking = false;
    const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(_type);
    const auto* shown = Progress::premShop().GetItemVisual_SpecOfferByType(_type);
    if (!offer || offer->hourToHide < 1 || !shown)
        return;
    _dateTimeTurnOff = shown->dateTimeTurnOff;
    isTimerWorking = true;
    SetShown(timerGO, true);
    // A loop already running is kept, as it reads the new end time at its next step; a second one
    // would report the end twice. An inactive node starts no loop.
    if (!_timer.IsRunning() && node().IsActive())
        _timer = StartRoutine(TimerLoop());
}

Routine Map_PremiumShop_SpecialOffer::TimerLoop() {
    // The time is checked before the first wait, so an offer already over ends without a second's
    // delay.
    while (UpdateTime())
        co_await Seconds(1);
    TurnOff();
}

bool Map_PremiumShop_SpecialOffer::UpdateTime() {
    // The time left is worked out from the game clock at each step, not counted down, so late
    // steps do not add up to an error.
    const TimeSpan left = _dateTimeTurnOff - Game::timeNow();
    if (GameFuncs::IsTimeUp(left))
        return false;
    if (Time_Text)
        Time_Text->SetText(GameFuncs::GetStrTimeLeft(left));
    return true;
}

// Told once; the list is rebuilt later, not from inside this tile.
void Map_PremiumShop_SpecialOffer::TurnOff() {
    SetShown(timerGO, false);
    isTimerWorking = false;
    if (_onTimeIsUp)
        _onTimeIsUp(_type);
}

void Map_PremiumShop_SpecialOffer::ReInit_OfferPlaceHolder() {
    const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(_type);
    if (!offerPlaceHolder || !offer)
        return;
    // Any other size keeps the picture placed in the tile.
    Ref<Node> visual = offerPlaceHolder;
    if (sizeType == SizeType::Medium || sizeType == SizeType::Large) {
        reward_scene::DestroyChildren(offerPlaceHolder); // they go at the end of the frame: the new one is asked
        const Template look =
            Templates::Load(sizeType == SizeType::Large ? offer->pathToLargeVisual : offer->pathToMediumVisual);
        // The old picture is already on its way out, so a missing template leaves the place empty.
        if (!look)
            return;
        visual = look.Instantiate(offerPlaceHolder);
    }
    // The picture shows the pack's own car where it has a place for it, and the pack's name above.
    if (const auto card = visual->GetInChildren<OfferCardUpg>(Include::Inactive))
        card->ReInit(offer->cardCarId);
    if (const auto pack = visual->GetInChildren<OfferPremiumCarPack>(Include::Inactive))
        pack->ReInit(offer->cardCarId);
    // The caption takes the ordinary type even during a sale, so the pack keeps its name.
    if (const auto caption = visual->GetInChildren<Map_PremiumShop_SpecialOffer_OfferTemplate>(Include::Inactive))
        caption->ReInit(_type);
}

void Map_PremiumShop_SpecialOffer::OnPress_Buy() {
    // TakesPress is asked last, so a press that could not buy anything does not reach it.
    if (_onBuy && _type != ShopItemType::none && TakesPress())
        _onBuy(isDiscount ? _typeDiscount : _type);
}

void Map_PremiumShop_SpecialOffer::OnPress_Info() {
    // The information is asked for by the ordinary type, also while a sale makes the buy button
    // send the discount member.
    if (_onInfo)
        _onInfo(_type);
}

} // namespace gm
