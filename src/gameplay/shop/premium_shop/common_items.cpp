/*
 * Checks and sells the common items that the save holds as indexes into the configuration.
 * CheckCommonItems tests those indexes against the current configuration before the timer check.
 * BuyResource and BuyCard then follow one pattern: find the item, test the price, and only after
 * that change the save and log the purchase.
 */
#include "gameplay/shop/premium_shop/common_items.h"

#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/premium_shop/shop_sections.h"

namespace gm {

namespace {

using Saved = StableList<Progress::PremiumShop::CommonItem>;

// With 8 configured entries the IDs 0 to 7 fit and 8 does not; a list of more or fewer than
// kOnSale items fails whatever its IDs.
bool Fits(const Saved& items, std::size_t configured) {
    if (items.Count() != CommonItems::kOnSale)
        return false;
    for (const auto& item : items)
        if (item.ID < 0 || std::size_t(item.ID) >= configured)
            return false;
    return true;
}

// The saved item with that index, when it is on sale and not yet bought.
Progress::PremiumShop::CommonItem* OnSale(Saved& items, int id, std::size_t configured) {
    if (id < 0 || std::size_t(id) >= configured)
        return nullptr;
    auto* item = items.Find(&Progress::PremiumShop::CommonItem::ID, id);
    return item && !item->Buyed ? item : nullptr;
}

// Labelled as "alloy 50": what was bought, in lower case, and how much.
void LogPurchase(EventAction action, std::string name, int quantity) {
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for non-ASCII bytes, hence the cast.
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    AnalyticsManager::LogEvent(EventCategoty::prem_shop, action, name + " " + std::to_string(quantity));
}

} // namespace

void CommonItems::CheckCommonItems() {
    auto& shop = Progress::premShop();
    const auto& config = PremiumShopConfig::instance();
    // One list that does not fit is enough to reset StartTime, which both lists share.
    if (!Fits(shop.Resources_CommonItems, config.ResourcesCommon.size()) ||
        !Fits(shop.Cards_CommonItems, config.CardsCommon.size())) {
        Log::Info("The common items no longer fit the shop: drawn anew");
        shop.Resources_CommonItems.clear();
        shop.StartTime = {};
    }
    shop.CheckCommonItems_Timer();
}

bool CommonItems::HasRubiesFor(int price) {
    // A balance equal to the price is enough.
    return Progress::game().Currency >= price;
}

bool CommonItems::BuyResource(int id) {
    const auto& config = PremiumShopConfig::instance();
    auto* item = OnSale(Progress::premShop().Resources_CommonItems, id, config.ResourcesCommon.size());
    // All the refusals come before the first write, so a false result leaves the save as it was.
    if (!item)
        return false;
    const auto& entry = config.ResourcesCommon[std::size_t(id)];
    if (!HasRubiesFor(entry.Price))
        return false;
    item->Buyed = true;
    Map_PremiumShop_Resources::AddBuyed_Quantity(entry.Type, entry.Quantity);
    Progress::game().Currency -= entry.Price;
    LogPurchase(EventAction::resources, std::string(EnumName(entry.Type)), entry.Quantity);
    return true;
}

bool CommonItems::BuyCard(int id) {
    const auto& config = PremiumShopConfig::instance();
    auto* item = OnSale(Progress::premShop().Cards_CommonItems, id, config.CardsCommon.size());
    if (!item)
        return false;
    const auto& entry = config.CardsCommon[std::size_t(id)];
    // The cards are counted on the player's record of the car, so without that record the purchase
    // is refused before anything is charged.
    auto* car = Progress::cars().GetCarInfo(entry.CarId);
    if (!car || !HasRubiesFor(entry.Price))
        return false;
    item->Buyed = true;
    AddSaturated(car->UpgradeCards_Count, entry.Quantity);
    // HasRubiesFor has passed, so the balance cannot drop below zero here: 50 rubies at a price of
    // 50 leave 0.
    Progress::game().Currency -= entry.Price;
    // The car's data serves the log entry alone; when it is missing, the purchase still stands and
    // returns true.
    if (const auto* data = CarsData::Instance().GetCarData(entry.CarId))
        LogPurchase(EventAction::cards, data->Name, entry.Quantity);
    return true;
}

} // namespace gm
