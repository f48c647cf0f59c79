/*
 * Turns a bought shop item into changes of the player's saved progress. EnrollmentItemToProgress
 * is the way in: it reduces the item to its base, credits what the item gives by itself, then what
 * a special offer of the same item holds, and last updates the offer's entry and asks for a save.
 * The helpers write straight into the Progress singletons and call shop_refresh for the screens
 * that depend on the change. Ids that lead to no saved record are passed over quietly.
 */
#include "gameplay/shop/shop_catalog.h"

#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/catalogue/scene_refresh.h"

namespace gm {

namespace {

// Both ends count, and the comparison follows the enum's numeric order. The ranges in CreditOwn
// therefore rest on how ShopItemType orders its values: a value inserted inside a range joins that
// branch.
bool Between(ShopItemType type, ShopItemType first, ShopItemType last) {
    return type >= first && type <= last;
}

void AddCards(int carId, int count) {
    if (auto* car = Progress::cars().GetCarInfo(carId))
        AddSaturated(car->UpgradeCards_Count, count);
}

const PremiumShopConfig& Config() {
    return PremiumShopConfig::instance();
}

} // namespace

void ShopCatalog::EnrollmentItemToProgress(ShopItemType type) {
    const ShopItemType item = BaseItem(type);
    // Null for an item that is no special offer. An item can have both a gift of its own and an
    // offer, and then both are credited.
    const PremiumShopConfig::SpecOffer* offer = Config().GetSpecialOffer_TypeSKU(item);
    auto& shop = Progress::premShop();
    shop.buyedSkus.push_back(item);

    CreditOwn(item);
    if (offer)
        CreditOffer(*offer);

    if (item == ShopItemType::Starter_Pack)
        Progress::game().isBuyedStartedPack = true;
    if (item == ShopItemType::VIP) {
        shop.RemoveProgressSpecOfferByType(ShopItemType::VIP);
        shop.TryAddProgressSpecOffer(ShopItemType::VIP);
    }
    // Looked up only after the VIP entry was removed and added again, so the pointer belongs to
    // the list as it stands now.
    if (auto* shown = shop.GetItemVisual_SpecOfferByType(item))
        shown->isBuyed = true;
    shop_refresh::HideNewOfferPopUp();
    // A purchase is the player's the moment it is made: written at once, it outlasts a game killed before the next
    // scene change would have saved it.
    Progress::instance().SaveAtFrameEnd();
}

ShopItemType ShopCatalog::BaseItem(ShopItemType type) {
    if (type == ShopItemType::none) {
        Log::Info("PremiumShop type == none!");
        return type;
    }
    // The lookup goes by the discount SKU: a match yields the offer's regular SKU, and everything
    // else is its own base.
    const auto* offer = Config().GetSpecOfferByTypeSkuDiscount(type);
    return offer ? offer->TypeSku : type;
}

// At most one branch runs. An item that matches none changes nothing here, and whatever it gives
// comes from its offer.
void ShopCatalog::CreditOwn(ShopItemType item) {
    using enum ShopItemType;
    auto& game = Progress::game();
    if (Between(item, Rubies1, Rubies5)) {
        if (const auto* entry = Config().GetResourceRuby_Premium_TypeSKU(item))
            AddSaturated(game.Currency, entry->Quantity);
    } else if (Between(item, Energycell, Chems)) {
        if (const auto* entry = Config().GetResource_Premium_TypeSKU(item))
            AddBuyed_Resources(entry->Type, entry->Quantity);
    } else if (item == Key_Gold) {
        AddSaturated(game.GoldenKeys, Config().GoldKey);
    } else if (item == Key_Silver) {
        AddSaturated(game.SilverKeys, Config().SilverKey);
    } else if (Between(item, Card_Gator, Card_Compactor)) {
        if (const auto* entry = Config().GetCard_Premium_TypeSKU(item))
            AddCards(entry->CarId, entry->Quantity);
    } else if (item == Car_Megalodon || item == Car_Compactor) {
        if (const auto* entry = Config().GetCar_Premium_TypeSKU(item))
            CreditCar(entry->ID, true);
    } else if (item == Car_Harvester) {
        // This car's id comes from the catalog's own mapping, not from a premium car entry as for
        // the two above.
        CreditCar(GetCarID_byTypeSKU(item), true);
    } else if (Between(item, Ram_Dragonbreathe, Bomb_Blackhole)) {
        if (const auto* entry = Config().GetEquip_Premium_TypeSKU(item))
            if (bool* owned = EquipmentOwnedFlag(entry->Type, entry->ID))
                *owned = true;
    } else if (item == VIP) {
        CreditVip();
    } else if (item == gadgets_pack) {
        for (const ShopEquipment& piece : kGadgetsPack)
            if (bool* owned = EquipmentOwnedFlag(piece.Type, piece.Id))
                *owned = true;
    }
}

void ShopCatalog::CreditCar(int carId, bool logOwned) {
    auto* car = Progress::cars().GetCarInfo(carId);
    if (!car)
        return;
    // Must come before the flag is set, or no car would ever be logged. A car credited twice is
    // logged once at most, yet the refresh below runs both times.
    if (logOwned && !car->Buyed)
        shop_refresh::LogCarOwned(carId);
    car->Buyed = true;
    shop_refresh::CarOwned(carId);
}

void ShopCatalog::CreditVip() {
    auto& game = Progress::game();
    // The pick-lock flags are read here before the lines below clear them; the other way round,
    // the garage would never be told to end the pick-lock.
    if (Game::previousState == Game::GameState::Garage &&
        (game.IsPickLockingCurrentGiftBox || game.IsPickLockingCurrentGiftBoxByVIP))
        shop_refresh::EndPickLockInGarage();
    game.PickLockSubtractTime = 0;
    game.IsPickLockingCurrentGiftBox = false;
    game.IsPickLockingCurrentGiftBoxByVIP = false;
    game.SetIsUnlockedCurrentGiftBox(true);

    // VIP that is already active is prolonged by moving its start later: with an hourToHide of 24,
    // a start of Monday 10:00 becomes Tuesday 10:00. Inactive VIP starts from now instead.
    if (game.VIP_Active) {
        const auto* cached = Progress::premShop().GetSpecOfferCached(ShopItemType::VIP);
        const int hours = cached ? cached->hourToHide : 0;
        game.VIP_BuyTime = game.VIP_BuyTime + TimeSpan::FromHours(hours);
    } else {
        game.VIP_BuyTime = Game::timeNow();
        game.VIP_Active = true;
    }
    shop_refresh::VipChanged();
}

void ShopCatalog::CreditOffer(const PremiumShopConfig::SpecOffer& offer) {
    auto& game = Progress::game();
    for (const auto& resource : offer.Resources)
        AddBuyed_Resources(resource.Type, resource.Quantity);
    AddSaturated(game.SilverKeys, offer.SilverKeys);
    AddSaturated(game.GoldenKeys, offer.GoldKeys);
    // Zero is a valid id; a negative one means that the offer has no such part.
    if (offer.cardCarId >= 0)
        AddCards(offer.cardCarId, offer.CardCarQuantity());
    if (offer.carId >= 0)
        CreditCar(offer.carId, false);
    OpenRoadBlock(offer.unlockBlockedId);
}

void ShopCatalog::OpenRoadBlock(int blockId) {
    auto* block = blockId >= 0 ? Progress::levels().GetLockedBlockByID(blockId) : nullptr;
    if (!block)
        return;
    block->IsUnlocked = true;
    shop_refresh::RoadBlockOpened(blockId);
}

} // namespace gm
