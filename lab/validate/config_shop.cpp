// Rules on the shop's items and offers.

#include "engine/core/strings.h"
#include "gameplay/config/block_levels.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/spec_offers_events_to_show_config.h"
#include "gameplay/shop/shop_catalog.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Shop = PremiumShopConfig;
using Offer = Shop::SpecOffer;
using Look = Shop::SpecialOfferAndVisualData;
using Sku = ShopItemType;

// Checks the shop's configuration in three rules: the items for sale, the special offers, and the
// events that bring offers. The rules only read the config singletons, and they report through
// Require, which names the entry at fault. RequireKeys and RequireAmounts do the list checks for
// items and offers alike. CheckOffers passes each offer to CheckOffer, which hands road repairs on
// to CheckRepair, and then it tests the lists that refer to offers by key.
constexpr size_t kCommonTiles = 4;
constexpr int kHoursInADay = 24;

// The catalogue's keys from `first` to `last` each have an entry in the list.
template <class Entry>
void RequireKeys(const std::vector<Entry>& list, Sku first, Sku last) {
    // The range is taken by the order of the keys in the enum, with both ends included. A key
    // added between `first` and `last` therefore needs an entry of its own as well. Keys that end
    // in "_discount" are passed over, as they are named by an offer's typeSkuDiscount.
    for (const Sku key : EnumValues<Sku>()) {
        if (key >= first && key <= last && !EnumName(key).ends_with("_discount"))
            Require(FindFirst(list, &Entry::TypeSku, key), "the shop has no entry for {}", EnumName(key));
    }
}

template <class Entry>
void RequireAmounts(const std::vector<Entry>& list, std::string_view what, size_t fewest) {
    // With `fewest` at 0 an empty list passes, but whatever entries it does hold are still
    // checked.
    Require(list.size() >= fewest, "{} needs {} entries or more", what, fewest);
    for (const Entry& entry : list) {
        Require(entry.Quantity > 0, "{}: an entry has no Quantity", what);
        // The kind of entry is told at compile time: one with a CarId is a car's cards, and any
        // other must have a Type. The branch not taken is never instantiated, so an entry needs
        // only one of the two fields.
        if constexpr (requires { entry.CarId; })
            Require(FindCar(entry.CarId), "{}: there is no car {}", what, entry.CarId);
        else
            Require(entry.Type != Shop::ResourcesTypes::none, "{}: an entry has no Type", what);
    }
}

void CheckItems(Session&) {
    const Shop& shop = Shop::instance();
    Require(shop.HoursToResetCommons >= 1, "with HoursToResetCommons below 1 the shop reopens for ever");
    Require(shop.SilverKey > 0 && shop.GoldKey > 0, "the key items need an amount");
    RequireAmounts(shop.ResourcesCommon, "ResourcesCommon", kCommonTiles);
    RequireAmounts(shop.CardsCommon, "CardsCommon", kCommonTiles);
    RequireAmounts(shop.ResourcesForVideo, "ResourcesForVideo", 1);
    RequireAmounts(shop.RubyForVideo, "RubyForVideo", 1);
    RequireAmounts(shop.ResourcesPremium, "ResourcesPremium", 1);
    RequireAmounts(shop.ResourcesRubyPremium, "ResourcesRubyPremium", 1);
    RequireAmounts(shop.CardsPremium, "CardsPremium", 1);

    RequireKeys(shop.ResourcesRubyPremium, Sku::Rubies1, Sku::Rubies5);
    RequireKeys(shop.ResourcesPremium, Sku::Energycell, Sku::Chems);
    RequireKeys(shop.CardsPremium, Sku::Card_Gator, Sku::Card_Compactor);
    RequireKeys(shop.CarsPremium, Sku::Car_Megalodon, Sku::Car_Compactor);
    RequireKeys(shop.EquipmentsPremium, Sku::Ram_Dragonbreathe, Sku::Bomb_Blackhole);

    // The car numbers are repeated here on purpose of the check, apart from the list under test.
    // Car_Megalodon with ID 7 passes and with ID 5 fails. A key that is not in this map fails too,
    // so a new car in CarsPremium needs a line here. `contains` must come before `at`, which
    // throws on a missing key.
    const std::map<Sku, int> wiredCars{{Sku::Car_Harvester, 5}, {Sku::Car_Megalodon, 7}, {Sku::Car_Compactor, 10}};
    for (const Shop::Car& car : shop.CarsPremium)
        Require(wiredCars.contains(car.TypeSku) && wiredCars.at(car.TypeSku) == car.ID, "{} is not car {}",
                EnumName(car.TypeSku), car.ID);

    // This looks from the pack to the shop's list: each piece of the pack must be found by type
    // and id, while pieces outside the pack are not looked at.
    for (const ShopEquipment& piece : kGadgetsPack)
        Require(shop.GetEquip_Premium_byType_ID(piece.Type, piece.Id), "EquipmentsPremium lacks {} {}",
                EnumName(piece.Type), piece.Id);
}

// "road_repair_2_6" repairs the block in front of level 2_6.
void CheckRepair(const Offer& offer) {
    // The key is not parsed. It is compared with the name built for each level in turn, so a key
    // that matches no level leaves isOnItsLevel false and fails as well. The test against -1 keeps
    // a level without a road block from matching an offer whose unlockBlockedId is also -1.
    const std::string_view name = EnumName(offer.TypeSku);
    bool isOnItsLevel = false;
    ForEachLevel([&](LevelsConfig::PackAndLevel place, const LevelsConfig::LevelClass& level) {
        if (name == "road_repair_" + NameOf(place))
            isOnItsLevel = level.BlockLevelID != -1 && level.BlockLevelID == offer.unlockBlockedId;
    });
    Require(isOnItsLevel, "{} must unlock the road block of the level in its name", name);
}

void CheckOffer(const Offer& offer) {
    const std::string_view name = EnumName(offer.TypeSku);
    // An offer may give no resources at all, hence the 0.
    RequireAmounts(offer.Resources, name, 0);
    Require(offer.hourToHide >= 1, "{} needs an hourToHide", name);
    Require(offer.cardCarId == -1 || FindCar(offer.cardCarId), "{} gives the cards of an unknown car", name);
    // Here -1 stands for an offer without a car. Any other id must be found before its UnlockType
    // can be read, which is why `car` is tested first.
    if (offer.carId != -1) {
        // The start-up repair takes back any other car that was not earned in its own way.
        const CarsData::Car* car = FindCar(offer.carId);
        Require(car && car->UnlockType == CarsData::Car::CarUnlockType::ByReal, "{} may only give a premium car", name);
    }
    // An offer without a discount has `none` here. Otherwise the key must be the offer's own name
    // with "_discount" added, in any case of letters: VIP goes with VIP_discount.
    if (offer.typeSkuDiscount != Sku::none)
        Require(EqualsIgnoringCase(EnumName(offer.typeSkuDiscount), fmt::format("{}_discount", name)),
                "{} has another offer's discount key", name);

    switch (offer.specOfferType) {
    // An hourToHide of 48 leaves no remainder and passes; 36 leaves 12 hours and fails.
    case Offer::Type::VIP: Require(offer.hourToHide % kHoursInADay == 0, "VIP must last whole days"); break;
    case Offer::Type::RoadRepair: CheckRepair(offer); break;
    case Offer::Type::PremiumCarPack:
        // The test of carId against -1 matters, since two unset ids would be equal too.
        Require(offer.carId != -1 && offer.cardCarId == offer.carId, "{} must give a car and its cards", name);
        break;
    case Offer::Type::CarPack:
        // The lookup's result is compared by address, so of two offers with the same car's cards
        // only the one it returns can pass. This works because `offer` is a reference to the
        // element in the shop's own list; a copy would never compare equal.
        Require(offer.cardCarId != -1 && Shop::instance().GetSpecOfferByReward_CardCarID(offer.cardCarId) == &offer,
                "{} must be the first offer with its car's cards", name);
        break;
    default: break;
    }
}

void CheckOffers(Session&) {
    const Shop& shop = Shop::instance();
    RequireUnique(shop.SpecialOffers, &Offer::TypeSku, "SpecialOffers");
    RequireKeys(shop.SpecialOffers, Sku::VIP, Sku::road_repair_2_16);
    std::ranges::for_each(shop.SpecialOffers, CheckOffer);
    // CheckRepair goes from an offer to its level. This goes the other way, so that a road block
    // cannot be left without an offer.
    for (const auto& block : BlockLevels::Instance().LevelsBlockers)
        Require(shop.GetSpecialOfferByUnlockedBlockerId(block.ID), "road block {} has no repair offer", block.ID);

    const auto& looks = shop.specialOfferVisualInPremiumShop;
    for (size_t index = 0; index < looks.size(); ++index) {
        const Look& look = looks[index];
        const std::string_view name = EnumName(look.specOfferType);
        const Offer* offer = shop.GetSpecialOffer_TypeSKU(look.specOfferType);
        // Require returns whether its condition held, so the offer is read only when it was found.
        if (Require(offer, "{} is listed, but is no offer", name))
            Require(look.salePercent <= 0 || offer->typeSkuDiscount != Sku::none,
                    "{} is on sale without a discount key", name);
        // Two more entries must come after this one: in a list of 5, Starter_Pack may stand at
        // index 2 (4 < 5) but not at 3. The 2 is added to the index and not taken from the size,
        // which is unsigned and would wrap round in a shorter list.
        if (look.specOfferType == Sku::Starter_Pack && look.typeVisual == Look::TypeVisual::Always)
            Require(index + 2 < looks.size(), "two listed offers must follow Starter_Pack, to take its place");
    }
}

void CheckEventOffers(const std::vector<Sku>& offers) {
    for (const Sku key : offers) {
        // An offer that has no entry among the visuals is accepted; one that has an entry must be
        // of the ByEvent kind.
        const Look* look = Shop::instance().GetSpecialOfferAndVisualDataByType(key);
        Require(Shop::instance().GetSpecialOffer_TypeSKU(key), "an event brings {}, which is no offer", EnumName(key));
        Require(!look || look->typeVisual == Look::TypeVisual::ByEvent,
                "an event brings {}, which is always listed and would show twice", EnumName(key));
    }
}

void CheckEvents(Session&) {
    const auto& config = SpecOffersEventsToShowConfig::instance();
    Require(!config.starsEvents.empty() && !config.failLevelsEvents.empty(),
            "offline, only the built-in events bring offers: both lists need entries");
    for (const auto& event : config.starsEvents) {
        // An event exactly at the threshold passes, as offers can be shown from that count on.
        Require(event.countStars >= GameConstants::instance().needStarsToCanShowSpecOffers,
                "no offer is shown yet at {} stars", event.countStars);
        CheckEventOffers(event.specOffers);
    }
    for (const auto& event : config.failLevelsEvents) {
        Require(event.countFailLevels >= 1, "countFailLevels must be 1 or more");
        CheckEventOffers(event.specOffers);
    }
}

const Registered<Rule> kItems("config/shop-items", {CheckItems});
const Registered<Rule> kOffers("config/offers", {CheckOffers});
const Registered<Rule> kEvents("config/offer-events", {CheckEvents});

} // namespace
} // namespace gm::lab
