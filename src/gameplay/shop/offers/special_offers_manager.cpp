/*
 * Fills the shop's offers column from two sources, the configured list and the offers held in the
 * player's progress, and drives the pop-up that announces a new one.
 * GetSpecOffersInPremShopVisualized merges the sources, and Rebuild turns the result into tiles.
 * ReInit merely raises _rebuildDue, which OnLateFrame acts on, while Init rebuilds at once. Tiles
 * and pop-up share the same handlers: a buy press goes to OnBuyPress and a finished countdown to
 * OnSpecOfferTimeIsUp. Init has to run before a rebuild, because the tiles get _onInfo as it
 * stands when they are made.
 */
#include "gameplay/shop/offers/special_offers_manager.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/reward_presentation_scene.h"
#include "gameplay/shop/shop_catalog.h"

namespace gm {

namespace {

using Visual = PremiumShopConfig::SpecialOfferAndVisualData;

// Either condition is enough: the pack was bought, or the player's stars have reached the
// configured threshold, where the exact number already counts.
bool StarterPackDone() {
    const auto& game = Progress::game();
    return game.isBuyedStartedPack || game.Stars >= GameConstants::instance().needStarsToHide_StartedPack;
}

} // namespace

// Starts hidden, unless the map has shown an offer already in the frame the shop came.
void Map_PremiumShop_SpecialOffers_Manager::OnStart() {
    if (pnlNewSpecOffer && !pnlNewSpecOffer->IsShowed())
        pnlNewSpecOffer->Hide();
    Localization::LanguageChanged().Add(this, &Map_PremiumShop_SpecialOffers_Manager::OnChengeLanguage);
}

void Map_PremiumShop_SpecialOffers_Manager::OnDestroy() {
    // The subscription in OnStart was made with this raw pointer, so it has to go before the
    // component does, or a later language change would call into a destroyed object.
    Localization::LanguageChanged().RemoveAllOf(this);
}

// The packs' names and the countdowns' unit letters are written in the language they were built in.
void Map_PremiumShop_SpecialOffers_Manager::OnChengeLanguage() {
    ReInit();
}

void Map_PremiumShop_SpecialOffers_Manager::Init(OnType onPremiumBuy, OnType onInfo) {
    _onPremiumBuy = std::move(onPremiumBuy);
    _onInfo = std::move(onInfo);
    if (pnlNewSpecOffer) {
        const Ref<Map_PremiumShop_SpecialOffers_Manager> self(this);
        // Passes _onInfo rather than onInfo, because the parameter was moved from above and can no
        // longer be relied on.
        pnlNewSpecOffer->Init([self](ShopItemType type) { self->OnBuyPress(type); }, _onInfo,
                              [self](ShopItemType type) { self->OnSpecOfferTimeIsUp(type); });
    }
    Rebuild();
}

std::vector<Visual> Map_PremiumShop_SpecialOffers_Manager::GetSpecOffersInPremShopVisualized() const {
    const auto& list = PremiumShopConfig::instance().specialOfferVisualInPremiumShop;
    std::vector<Visual> shown;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Visual& entry = list[i];
        if (entry.typeVisual == Visual::TypeVisual::ByEvent || entry.specOfferType == ShopItemType::Extra_Pack)
            continue;
        // With a list of Starter_Pack, A, B, C and the pack done, i = 0 adds A and B, i += 2 makes
        // it 2, and the loop's own step goes on to C, so A and B are not added twice. If the pack
        // is the last entry, nothing is added and the loop ends.
        if (entry.specOfferType == ShopItemType::Starter_Pack && StarterPackDone()) {
            // The two entries after it take its place; the list may hold fewer.
            for (std::size_t next = i + 1; next <= i + 2 && next < list.size(); ++next)
                shown.push_back(list[next]);
            i += 2;
            continue;
        }
        shown.push_back(entry);
    }
    for (const auto& offer : Progress::premShop().GetProgressSpecOffers()) {
        if (offer.type == ShopItemType::VIP || offer.isBuyed)
            continue;
        // A saved offer with no configured look still gets an entry, one that has its type set and
        // the other fields at their defaults, so it is not dropped from the column here.
        const Visual* look = PremiumShopConfig::instance().GetSpecialOfferAndVisualDataByType(offer.type);
        shown.push_back(look ? *look : Visual{.specOfferType = offer.type});
    }
    return shown;
}

// Asking for a rebuild instead of doing it here matters because the request can come from a tile's
// own countdown callback, and Rebuild destroys that tile.
void Map_PremiumShop_SpecialOffers_Manager::ReInit() {
    _rebuildDue = true;
}

void Map_PremiumShop_SpecialOffers_Manager::OnLateFrame() {
    // The flag is cleared before Rebuild runs, so a ReInit made during the rebuild is kept for the
    // next late frame instead of being wiped.
    if (std::exchange(_rebuildDue, false))
        Rebuild();
}

void Map_PremiumShop_SpecialOffers_Manager::Rebuild() {
    if (!placeHolderSpecOffers)
        return;
    // The header lives under the same parent as the tiles, so it is spared; tiles and separators
    // alike go before new ones are added.
    for (const Ref<Node>& child : placeHolderSpecOffers->Children())
        if (child != headerGO)
            child->DestroyNow();
    const Ref<Map_PremiumShop_SpecialOffers_Manager> self(this);
    for (const Visual& entry : GetSpecOffersInPremShopVisualized()) {
        // The merged list holds looks, not offers, so the offer itself is looked up by type. An
        // entry without one is logged and leaves neither a tile nor a separator.
        const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(entry.specOfferType);
        if (!offer) {
            Log::Warning("No offer for {}", EnumName(entry.specOfferType));
            continue;
        }
        const Template tile = Templates::Load(offer->TypeSku == ShopItemType::VIP ? VipTileTemplate : TileTemplate);
        if (!tile)
            continue;
        auto offerTile = tile.Instantiate(placeHolderSpecOffers).Get<Map_PremiumShop_SpecialOffer>();
        if (const Template separator = Templates::Load(SeparatorTemplate))
            separator.Instantiate(placeHolderSpecOffers);
        if (!offerTile)
            continue;
        offerTile->Init([self](ShopItemType type) { self->OnBuyPress(type); }, _onInfo,
                        [self](ShopItemType type) { self->OnSpecOfferTimeIsUp(type); });
        offerTile->ReInit(offer->TypeSku);
    }
    // The small badge on the map is refreshed along with the column, and only while the map is the
    // current scene.
    if (Game::currentGameScene == Game::Scenes::Map)
        if (const auto badge = Map_UI_SpecOffer_Small_Controller::Instance())
            badge->ReInit();
}

RefList<Map_PremiumShop_SpecialOffer> Map_PremiumShop_SpecialOffers_Manager::Tiles() const {
    RefList<Map_PremiumShop_SpecialOffer> tiles;
    if (!placeHolderSpecOffers)
        return tiles;
    // Children without the tile component are passed over. Between a ReInit and the end of its
    // frame this still gives the old column.
    for (const Ref<Node>& child : placeHolderSpecOffers->Children())
        if (auto tile = child->Get<Map_PremiumShop_SpecialOffer>())
            tiles.push_back(tile);
    return tiles;
}

// Shows at most one offer a call. ShowNewSpecOffer marks it as shown, so with two new offers the
// first call shows one, the second the other, and the third returns false. An offer missing from
// the configuration is passed over unmarked.
bool Map_PremiumShop_SpecialOffers_Manager::TryShowNewSpecOffers() {
    for (const auto& offer : Progress::premShop().GetProgressSpecOffers()) {
        if (!offer.isShowedAsNewSpecOffer && PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(offer.type)) {
            ShowNewSpecOffer(offer.type);
            return true;
        }
    }
    return false;
}

void Map_PremiumShop_SpecialOffers_Manager::ShowNewSpecOffer(ShopItemType type) {
    // The mark is set even when there is no pop-up to show, which keeps TryShowNewSpecOffers from
    // choosing the same offer again.
    if (auto* shown = Progress::premShop().GetItemVisual_SpecOfferByType(type))
        shown->isShowedAsNewSpecOffer = true;
    if (pnlNewSpecOffer) {
        pnlNewSpecOffer->Show();
        pnlNewSpecOffer->ReInit(type);
    }
    ReInit();
    // The pop-up takes the screen; a briefing left open under it would wait behind it.
    if (Game::currentGameScene != Game::Scenes::Map)
        return;
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->UI && map->UI->Brieffing)
        if (map->UI->Brieffing->IsShowed())
            map->UI->Brieffing->Hide();
}

void Map_PremiumShop_SpecialOffers_Manager::OnSpecOfferTimeIsUp(ShopItemType type) {
    // The offer leaves the progress first, since the rebuild asked for next reads its list from
    // there.
    Progress::premShop().RemoveProgressSpecOfferByType(type);
    ReInit();
}

void Map_PremiumShop_SpecialOffers_Manager::OnBuyPress(ShopItemType type) {
    // The grant comes before the callback, so whatever the shop window does in response already
    // sees the offer's contents in the progress.
    ShopCatalog::EnrollmentItemToProgress(type);
    if (pnlNewSpecOffer)
        pnlNewSpecOffer->Hide();
    OnPremiumBuy_Offer(type);
    Log::Info("Map_PremiumShop_SpecialOffers buy {}", EnumName(type));
}

void Map_PremiumShop_SpecialOffers_Manager::OnPremiumBuy_Offer(ShopItemType type) {
    // Calling an empty std::function throws, so a manager that has not been given a callback
    // passes over this step.
    if (_onPremiumBuy)
        _onPremiumBuy(type);
}

} // namespace gm
