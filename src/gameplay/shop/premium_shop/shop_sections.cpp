/*
 * Fills the resource and card sections with tiles and carries out their purchases. Common tiles
 * follow the items drawn in the save, which point into the configuration by ID, while premium
 * tiles follow the configuration by position. A common purchase runs through BuyCommon into the
 * CommonItems class and then marks its tile as bought; a premium one goes through
 * GrantPremiumItem, which grants and then notifies the owner. Tiles hand back just an index, so
 * the handlers look the entry up again at the press.
 */
#include "gameplay/shop/premium_shop/shop_sections.h"

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/icons_resources.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/catalogue/scene_refresh.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/premium_shop/common_items.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_catalog.h"

namespace gm {

namespace {

using Saved = StableList<Progress::PremiumShop::CommonItem>;

const PremiumShopConfig& Config() {
    return PremiumShopConfig::instance();
}

std::string CarName(int carId) {
    const auto* car = CarsData::Instance().GetCarData(carId);
    return car ? Localize(car->Name) : std::string();
}

// An unknown car gives an empty icon name, just as CarName gives an empty name, so a tile can
// still be filled.
std::string CardIco(int carId) {
    const auto* car = CarsData::Instance().GetCarData(carId);
    return car ? car->CardUpgIco : std::string();
}

// The i-th drawn item, when the save holds one that the configuration still has.
const Progress::PremiumShop::CommonItem* Drawn(const Saved& items, std::size_t i, std::size_t configured) {
    // A save may hold fewer items than there are tiles, or an ID beyond the present configuration;
    // both give null, and the caller hides the tile.
    if (i >= items.size())
        return nullptr;
    const auto& item = *std::next(items.begin(), std::ptrdiff_t(i));
    return item.ID >= 0 && std::size_t(item.ID) < configured ? &item : nullptr;
}

// Binds a common tile to the item drawn for its place, or hides it when none is; the item's configured entry.
template <class Entries>
auto BindCommon(Map_PremiumShop_Common_Item& tile, const Saved& items, int place, const Entries& entries,
                const std::function<void(int)>& onBuy) -> const typename Entries::value_type* {
    // The place picks the saved item, and the item's ID picks the entry. If place 0 holds ID 5 of
    // 8 entries, the tile is bound to 5 and entries[5] is returned; an ID of 9 would hide the
    // tile.
    const auto* item = Drawn(items, std::size_t(place), entries.size());
    tile.node().SetActive(item != nullptr);
    if (!item)
        return nullptr;
    // The tile gets the configuration ID, not its place, because that is the number the buying
    // functions and MarkBought look for.
    tile.Init(item->ID, item->Buyed, onBuy);
    return &entries[std::size_t(item->ID)];
}

// The sign is tested first, since a negative index cast to size_t would become a huge number. A
// failure is logged with the kind of item, and the caller then grants nothing.
template <class List>
bool Inside(const List& list, int index, const char* what) {
    if (index >= 0 && std::size_t(index) < list.size())
        return true;
    Log::Error("No premium {} at {}", what, index);
    return false;
}

template <class Tiles, class Bind>
void ForEachTile(const Tiles& tiles, Bind bind) {
    // An empty slot is skipped but keeps its number, so the tiles after it are still matched to
    // their own entries.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i])
            bind(*tiles[i], int(i));
}

// A tap on a tile already bought does nothing; rubies short show the no-rubies window. After a purchase the counters
// and the garage's prices show what changed.
bool BuyCommon(const Progress::PremiumShop::CommonItem* item, bool (*buy)(int), int id, const OnNoRubies& onNoRubies) {
    // The saved item is tested before buy is called, so a tap on something already bought ends
    // here and does not bring up the no-rubies window.
    if (!item || item->Buyed)
        return false;
    if (!buy(id)) {
        if (onNoRubies)
            onNoRubies();
        return false;
    }
    shop_refresh::Counters();
    shop_refresh::GaragePanels();
    return true;
}

// Searches by Index, the configuration ID, and not by position in the list. It stops at the first
// match and does nothing if no tile shows that item.
void MarkBought(const RefList<Map_PremiumShop_Common_Item>& tiles, int id) {
    for (const Ref<Map_PremiumShop_Common_Item>& tile : tiles) {
        if (tile && tile->Index == id) {
            tile->SetBuyed(true);
            return;
        }
    }
}

void ReopenShopAtOffers() {
    // The shop is looked up when the reward is closed, not when it is opened, so no reference has
    // to be kept meanwhile and a shop that is gone is passed over.
    if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance())
        shop->Show(Map_PremiumShop::Sections::special_offers);
}

} // namespace

void GrantPremiumItem(ShopItemType type, const OnPremiumGranted& onPremiumBuy) {
    // The grant precedes the callback, so the owner reacts to a progress that already holds the
    // item.
    ShopCatalog::EnrollmentItemToProgress(type);
    if (onPremiumBuy)
        onPremiumBuy(type);
}

// Keeps the callbacks and sets up the video tiles, while the other tiles wait for ReInit.
// Map_PremiumShop_Cards::Init differs in that it fills its tiles itself.
void Map_PremiumShop_Resources::Init(OnPremiumGranted onPremiumBuy, std::function<void()> onVideoPress,
                                     std::function<void()> onVideoRubyPress, OnNoRubies onNoRubies) {
    _onPremiumBuy = std::move(onPremiumBuy);
    _onNoRubies = std::move(onNoRubies);
    if (VideoItem_Resources)
        VideoItem_Resources->Init(std::move(onVideoPress));
    if (VideoItem_Ruby)
        VideoItem_Ruby->Init(std::move(onVideoRubyPress));
}

// Reads the save and the configuration afresh on each call, so it can be repeated after a new draw
// or a watched video.
void Map_PremiumShop_Resources::ReInit() {
    const auto& shop = Progress::premShop();
    const auto& config = Config();
    const auto& icons = IconsResources::instance();
    if (VideoItem_Resources)
        VideoItem_Resources->SetState(shop.VideoResources_Buyed);
    if (VideoItem_Ruby)
        VideoItem_Ruby->SetState(shop.VideoRuby_Buyed);
    const Ref<Map_PremiumShop_Resources> self(this);
    ForEachTile(CommonItems, [&](Map_PremiumShop_Common_Item& tile, int i) {
        if (const auto* entry = BindCommon(tile, shop.Resources_CommonItems, i, config.ResourcesCommon,
                                           Bind(this, &Map_PremiumShop_Resources::OnCommonResourcesBuy)))
            tile.SetInfo(icons.GetIco(entry->Type), entry->Price, entry->Quantity, "");
    });
    ForEachTile(PremiumItems, [&](Map_PremiumShop_Premium_Item& tile, int i) {
        // Tiles beyond the configured entries are switched off: with 6 tiles and 4 entries, tiles
        // 4 and 5 are hidden and the lambda ends there.
        if (std::size_t(i) >= config.ResourcesPremium.size())
            return tile.node().SetActive(false);
        const auto& entry = config.ResourcesPremium[std::size_t(i)];
        tile.Init(i, [self](int index) { self->OnPremiumResourcesBuy(index); });
        tile.SetInfo(icons.GetIco(entry.Type), entry.Quantity, "");
    });
    ForEachTile(PremiumRubyItems, [&](Map_PremiumShop_Premium_Item& tile, int i) {
        if (std::size_t(i) >= config.ResourcesRubyPremium.size())
            return tile.node().SetActive(false);
        tile.Init(i, [self](int index) { self->OnPremiumRubyBuy(index); });
        tile.SetInfo("", config.ResourcesRubyPremium[std::size_t(i)].Quantity, "");
    });
    if (PremiumItem_SilverKey) {
        // The numbers 0 here and 1 for the gold key are not positions in a list; OnPremiumKeyBuy
        // uses them to tell the two keys apart.
        PremiumItem_SilverKey->Init(0, [self](int index) { self->OnPremiumKeyBuy(index); });
        PremiumItem_SilverKey->SetInfo(icons.GetIco(RewardKind::Key_Silver), config.SilverKey, "");
    }
    if (PremiumItem_GoldKey) {
        PremiumItem_GoldKey->Init(1, [self](int index) { self->OnPremiumKeyBuy(index); });
        PremiumItem_GoldKey->SetInfo(icons.GetIco(RewardKind::Key_Golden), config.GoldKey, "");
    }
}

void Map_PremiumShop_Resources::OnPremiumResourcesBuy(int index) {
    Log::Info("OnPremium Resources BUY index {}", index);
    // The index was bound when the tile was filled, so it is checked again against the
    // configuration before it is used.
    if (Inside(Config().ResourcesPremium, index, "resource"))
        GrantPremiumItem(Config().ResourcesPremium[std::size_t(index)].TypeSku, _onPremiumBuy);
}

void Map_PremiumShop_Resources::OnPremiumKeyBuy(int index) {
    Log::Info("OnPremium Key BUY index {}", index);
    // Only 1 means gold; any other index grants the silver key.
    GrantPremiumItem(index == 1 ? ShopItemType::Key_Gold : ShopItemType::Key_Silver, _onPremiumBuy);
}

void Map_PremiumShop_Resources::OnPremiumRubyBuy(int index) {
    Log::Info("OnPremiumRubyBuy BUY id {}", index);
    if (Inside(Config().ResourcesRubyPremium, index, "ruby"))
        GrantPremiumItem(Config().ResourcesRubyPremium[std::size_t(index)].TypeSku, _onPremiumBuy);
}

void Map_PremiumShop_Cards::Init(OnPremiumGranted onPremiumBuy, OnNoRubies onNoRubies) {
    _onPremiumBuy = std::move(onPremiumBuy);
    _onNoRubies = std::move(onNoRubies);
    // Passing true forces the full info. Otherwise a tile whose Index already equalled the drawn
    // ID would be given just its name.
    ReInitCommon(true);
    const auto& config = Config();
    const Ref<Map_PremiumShop_Cards> self(this);
    ForEachTile(PremiumItems, [&](Map_PremiumShop_Premium_Item& tile, int i) {
        if (std::size_t(i) >= config.CardsPremium.size())
            return tile.node().SetActive(false);
        const auto& entry = config.CardsPremium[std::size_t(i)];
        tile.Init(i, [self](int index) { self->OnPremiumCardBuy(index); });
        tile.SetInfo(CardIco(entry.CarId), entry.Quantity, CarName(entry.CarId));
    });
}

// Premium tiles are tied to entries by position, so a new name is all they need, and those past
// the configured entries are left alone. Common tiles go through a full rebinding, as their items
// may have been drawn anew.
void Map_PremiumShop_Cards::ReInitNames() {
    ReInitCommon(false);
    const auto& config = Config();
    ForEachTile(PremiumItems, [&](Map_PremiumShop_Premium_Item& tile, int i) {
        if (std::size_t(i) < config.CardsPremium.size())
            tile.SetName(CarName(config.CardsPremium[std::size_t(i)].CarId));
    });
}

// A redraw may change which pack a tile sells, so the rebinding also refreshes what the tile shows.
void Map_PremiumShop_Cards::ReInitCommon(bool withInfo) {
    const auto& shop = Progress::premShop();
    const auto& config = Config();
    ForEachTile(CommonItems, [&](Map_PremiumShop_Common_Item& tile, int i) {
        // Has to be read before BindCommon, which rebinds the tile to the drawn ID. A tile going
        // from 2 to 5 then gets a new icon, price and quantity, while one staying at 5 gets only
        // its name.
        const int before = tile.Index;
        const auto* entry = BindCommon(tile, shop.Cards_CommonItems, i, config.CardsCommon,
                                       Bind(this, &Map_PremiumShop_Cards::OnCommonBuy));
        // No entry means that BindCommon has hidden the tile, so there is nothing to fill.
        if (!entry)
            return;
        if (withInfo || tile.Index != before)
            tile.SetInfo(CardIco(entry->CarId), entry->Price, entry->Quantity, CarName(entry->CarId));
        else
            tile.SetName(CarName(entry->CarId));
    });
}

void Map_PremiumShop_Cards::OnPremiumCardBuy(int index) {
    Log::Info("OnPremium Card BUY id {}", index);
    if (Inside(Config().CardsPremium, index, "card"))
        GrantPremiumItem(Config().CardsPremium[std::size_t(index)].TypeSku, _onPremiumBuy);
}

void Map_PremiumShop_Resources::OnCommonResourcesBuy(int id) {
    // Before :: the compiler looks only for types and namespaces, so CommonItems::BuyResource is
    // the class's function, although CommonItems alone in this section means its list of tiles.
    if (BuyCommon(Progress::premShop().GetResources_CommonByID(id), CommonItems::BuyResource, id, _onNoRubies))
        SetBuyed_Common(id);
}

void Map_PremiumShop_Resources::AddBuyed_Quantity(PremiumShopConfig::ResourcesTypes type, int quantity) {
    // CommonItems::BuyResource calls this in the middle of a purchase, after marking the item as
    // bought and before taking the rubies.
    ShopCatalog::AddBuyed_Resources(type, quantity);
}

void Map_PremiumShop_Resources::SetBuyed_Common(int id) {
    MarkBought(CommonItems, id);
}

void Map_PremiumShop_Cards::OnCommonBuy(int id) {
    if (!BuyCommon(Progress::premShop().GetCard_CommonByID(id), CommonItems::BuyCard, id, _onNoRubies))
        return;
    SetBuyed_Common(id);
    // BuyCard has returned true, which it does only for an ID within CardsCommon, so the index
    // needs no second check here.
    const auto& entry = Config().CardsCommon[std::size_t(id)];
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    // The cards are already in the progress by now; without a presenter just the reward scene and
    // the reopening of the shop are skipped.
    if (!presenter)
        return;
    presenter->ShowReward(RewardUnboxingController::RewardType::Card_UPG_Car, entry.Quantity,
                          {.OnCloseFromColled = ReopenShopAtOffers, .Reward_CardCarID = entry.CarId});
}

void Map_PremiumShop_Cards::SetBuyed_Common(int id) {
    MarkBought(CommonItems, id);
}

} // namespace gm
