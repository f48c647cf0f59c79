#include "gameplay/shop/offers/spec_offer_small_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/spec_offer_small.h"
#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"
#include "gameplay/shop/reward_presentation_scene.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

constexpr float kShowDelay = 1;      // s, after the list is made
constexpr float kSwapHidden = 0.25f; // s, into the swap, when the old picture is out of sight

AnimId IsOn() {
    return shop_anim::kIsOn;
}

int& SavedIndex() {
    return Progress::premShop().specOffer_smallIcon_lastIndex;
}

} // namespace

void Map_UI_SpecOffer_Small_Controller::BindButtons() {
    Listen(btnPress, &Map_UI_SpecOffer_Small_Controller::OnPressBtn);
}

void Map_UI_SpecOffer_Small_Controller::ReInit() {
    typesSpecOffers.clear();
    for (const auto& shown : Progress::premShop().GetProgressSpecOffers()) {
        const TimeSpan left = shown.dateTimeTurnOff - Game::timeNow();
        if (shown.type != ShopItemType::VIP && !shown.isBuyed && !GameFuncs::IsTimeUp(left))
            typesSpecOffers.push_back(shown.type);
    }
    if (typesSpecOffers.empty()) {
        Hide();
        StopRoutine(_cycle);
        StopRoutine(_swap);
        return;
    }
    Show();
    // The map's start, its offers column and its category bar all rebuild the badge in its first frame: the cycle
    // moves on by one offer for them together.
    if (_cycle.IsRunning() && _cycleFrame == Time::FrameCount()) {
        int& index = SavedIndex();
        if (index < 0 || index >= int(typesSpecOffers.size()))
            index = 0;
        ReInit(typesSpecOffers[std::size_t(index)]);
        return;
    }
    StopRoutine(_cycle);
    StopRoutine(_swap);
    _cycleFrame = Time::FrameCount();
    _cycle = StartRoutine(Cycle());
}

void Map_UI_SpecOffer_Small_Controller::Show() {
    if (typesSpecOffers.empty())
        return;
    StopRoutine(_showing);
    _showing = StartRoutine(ShowLater());
}

// The badge belongs to the map: the host template puts it in every scene, and elsewhere it stays hidden. A map film
// takes the whole view; the bar brings the badge back when the film ends.
Routine Map_UI_SpecOffer_Small_Controller::ShowLater() {
    co_await Seconds(kShowDelay);
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const bool filming = map && map->CurPlaingCinema() != Map_Controller::CinemaType::none;
    if (animator && !typesSpecOffers.empty() && Game::currentGameScene == Game::Scenes::Map && !filming)
        animator->SetBool(IsOn(), true);
}

void Map_UI_SpecOffer_Small_Controller::Hide() {
    StopRoutine(_showing);
    if (animator)
        animator->SetBool(IsOn(), false);
}

bool Map_UI_SpecOffer_Small_Controller::IsShown() const {
    return animator && animator->GetBool(IsOn());
}

ShopItemType Map_UI_SpecOffer_Small_Controller::OfferOnShow() const {
    const int index = SavedIndex();
    if (index < 0 || std::size_t(index) >= typesSpecOffers.size())
        return ShopItemType::none;
    return typesSpecOffers[std::size_t(index)];
}

Routine Map_UI_SpecOffer_Small_Controller::Cycle() {
    ChangeToNextOffer();
    while (true) {
        if (typesSpecOffers.size() < 2) {
            co_await NextFrame();
            continue;
        }
        co_await Seconds(timeToNextOffer);
        if (animator)
            animator->SetTrigger(shop_anim::kTriggerSwap);
        // The swap changes the picture on its own time, so the offers keep their exact beat.
        StopRoutine(_swap);
        _swap = StartRoutine(SwapWhenHidden());
    }
}

Routine Map_UI_SpecOffer_Small_Controller::SwapWhenHidden() {
    co_await Seconds(kSwapHidden);
    AnimEvent_ReInitOffer();
}

void Map_UI_SpecOffer_Small_Controller::ChangeToNextOffer() {
    if (typesSpecOffers.empty()) {
        Hide();
        return;
    }
    int& index = SavedIndex();
    // The saved place may be anything a damaged save holds, the largest int too, which one more would overflow.
    index = index < 0 || index >= int(typesSpecOffers.size()) - 1 ? 0 : index + 1;
    ReInit(typesSpecOffers[std::size_t(index)]);
}

void Map_UI_SpecOffer_Small_Controller::ReInit(ShopItemType typeSku) {
    const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(typeSku);
    if (offerPlaceHolder) {
        reward_scene::DestroyChildren(offerPlaceHolder);
        const Template picture = offer ? Templates::Load(offer->pathToSmallVisual) : Template{};
        if (picture)
            if (const auto small = picture.Instantiate(offerPlaceHolder).Get<Map_UI_SpecOffer_Small>())
                small->ReInit(typeSku);
    }
    isNeedUpdateTimer = false;
    if (txtTimer)
        txtTimer->SetText("");
    const auto* shown = Progress::premShop().GetItemVisual_SpecOfferByType(typeSku);
    const auto* cached = Progress::premShop().GetSpecOfferCached(typeSku);
    if (shown) {
        dateTimeTurnOff = shown->dateTimeTurnOff;
        isNeedUpdateTimer = cached && cached->hourToHide > 0;
        curTimeToReInitTimer = timeToReInitTimer;
    }
}

void Map_UI_SpecOffer_Small_Controller::OnFrame() {
    if (!isNeedUpdateTimer)
        return;
    curTimeToReInitTimer += Time::Delta();
    if (curTimeToReInitTimer > timeToReInitTimer) {
        curTimeToReInitTimer = 0;
        CheckAndUpdateTimer();
    }
}

void Map_UI_SpecOffer_Small_Controller::CheckAndUpdateTimer() {
    const TimeSpan left = dateTimeTurnOff - Game::timeNow();
    if (GameFuncs::IsTimeUp(left)) {
        // The expired offer stays listed until the next rebuild.
        TimeIsUp();
        return;
    }
    if (txtTimer)
        txtTimer->SetText(GameFuncs::GetStrTimeLeft(left));
}

void Map_UI_SpecOffer_Small_Controller::OnPressBtn() {
    const ShopItemType offer = OfferOnShow();
    if (offer == ShopItemType::none)
        return;
    const Game::GameState state = Game::currentState;
    if (state == Game::GameState::Map || state == Game::GameState::WeeklyMissions ||
        state == Game::GameState::DailyBonus) {
        if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->UI) {
            map->UI->CategoryPress(Map_UI::Types::none);
            map->UI->HideAllPanels();
        }
    }
    if (const auto shop = Map_PremiumShop::Instance()) {
        shop->Show(Map_PremiumShop::Sections::special_offers);
        shop->scrollSystem->ScrollToSpecOfferByType(offer);
    }
}

} // namespace gm
