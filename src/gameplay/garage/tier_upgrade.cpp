/*
 * Checks, pays for and applies the next tier of a car's upgrade line. Everything turns on
 * ActiveLevel_Upgrade, which is both the number of tiers applied and the index of the next one.
 * Paying and applying are separate calls: PayNextTier settles the price and reports whether cards
 * were used, and ApplyNextTier writes the gains and moves the index on. Slot effects go through a
 * table that maps each effect to the slot list it opens.
 */
#include "gameplay/garage/tier_upgrade.h"

#include "gameplay/config/cars_data.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/purse.h"

namespace gm::tier_upgrade {
namespace {

using Type = CarsUpgrades::Type;
using Slots = Progress::Cars::Car::Slots;

struct SlotUnlock {
    Type Effect;
    const char* Log;
    // A pointer to a getter that returns the list by reference, so opening a slot changes the
    // car's own record.
    Slots& (Progress::Cars::Car::*List)();
};

constexpr SlotUnlock kSlotUnlocks[] = {
    {Type::GadgetSlotUnlock, "UnlockSlotGadget", &Progress::Cars::Car::GetGadgets},
    {Type::RamSlotUnlock, "UnlockSlotRam", &Progress::Cars::Car::GetRams},
    {Type::TurretSlotUnlock, "UnlockSlotTurret", &Progress::Cars::Car::GetGuns},
    {Type::DronSlotUnlock, "UnlockSlotDron", &Progress::Cars::Car::GetDrones},
};

void UnlockSlotOf(Progress::Cars::Car& car, Type effect) {
    for (const SlotUnlock& unlock : kSlotUnlocks) {
        if (unlock.Effect == effect) {
            Log::Info("{}", unlock.Log);
            // The result is dropped: when all slots of the list are open, the effect changes
            // nothing.
            UnlockFirstSlot((car.*unlock.List)());
        }
    }
}

void ApplyEffect(Progress::Cars::Car& car, Type effect) {
    switch (effect) {
    case Type::HP: ++car.HP_Level; break;
    case Type::DamageEat: ++car.DamageEat_Level; break;
    case Type::Speed: ++car.Speed_Level; break;
    case Type::Turbo: ++car.Turbo_Level; break;
    case Type::Turn: ++car.Turn_Level; break;
    case Type::Stabilize: ++car.Stabilize_Level; break;
    case Type::GadgetSlotUnlock:
    case Type::RamSlotUnlock:
    case Type::TurretSlotUnlock:
    case Type::DronSlotUnlock: UnlockSlotOf(car, effect); break;
    case Type::BombSlotUnlock: Log::Info("UnlockSlotBomb"); break; // one bomb a car: no slot to open
    case Type::GiftBox_Golden: Progress::game().GiftBoxes.Add(Progress::Game::GiftBoxesCustomList::Box::Golden); break;
    case Type::GiftBox_Silver: Progress::game().GiftBoxes.Add(Progress::Game::GiftBoxesCustomList::Box::Silver); break;
    default: break;
    }
}

} // namespace

bool UnlockFirstSlot(Progress::Cars::Car::Slots& slots) {
    for (Progress::Cars::Car::Gadget& slot : slots) {
        if (!slot.IsActive) {
            slot.IsActive = true;
            return true;
        }
    }
    return false;
}

int TierCount(int carId) {
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    return line != nullptr ? static_cast<int>(line->Upgrades.size()) : 0;
}

bool HasTierLeft(int carId) {
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    // With five tiers, level 4 still has the tier at index 4 ahead, while level 5 has none. A car
    // without a line counts zero tiers and so has none left at level 0.
    return car != nullptr && car->ActiveLevel_Upgrade < TierCount(carId);
}

bool CardsSuffice(int carId) {
    return Progress::cars().IsCanUpgradeByCards(carId);
}

bool CardsOnly(int carId) {
    using Unlock = CarsData::Car::CarUnlockType;
    const CarsData::Car* data = CarsData::Instance().GetCarData(carId);
    return data != nullptr && (data->UnlockType == Unlock::ByDailyBonus || data->UnlockType == Unlock::ByWeekly);
}

bool PayNextTier(int carId, bool& paidWithCards) {
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    // HasTierLeft also keeps the price lookups below within the line. On this exit paidWithCards
    // is left as the caller set it.
    if (car == nullptr || line == nullptr || !car->Buyed || !HasTierLeft(carId))
        return false;
    paidWithCards = CardsSuffice(carId);
    if (paidWithCards) {
        car->BuyUpgrade_byCard();
        return true;
    }
    // Reached only when cards fall short, so a cards-only car stops here whatever the purse holds.
    // The resource check must come before PayPrice, which does no checking itself.
    if (CardsOnly(carId) || !line->IsEnoughResources(car->ActiveLevel_Upgrade))
        return false;
    PayPrice(line->GetUpgradePrices(car->ActiveLevel_Upgrade));
    return true;
}

void PayPrice(const Prices& price) {
    Pay(Progress::game(), price);
}

void ApplyNextTier(int carId) {
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    if (car == nullptr || line == nullptr || !HasTierLeft(carId))
        return;
    const int tier = car->ActiveLevel_Upgrade;
    // The rank is set rather than added to, and a tier whose rank is 0 or less keeps the current
    // one.
    if (line->GetRankUpg(tier) > 0)
        car->CurrentRank = line->GetRankUpg(tier);
    for (const Type effect : line->GetUpgrade(tier))
        ApplyEffect(*car, effect);
    // Counted last, after the rank and effects of this tier have been read and written.
    ++car->ActiveLevel_Upgrade;
}

int CountEffects(const CarsUpgrades::Car& line, CarsUpgrades::Type type, int lastTier) {
    // For five tiers, a lastTier of 9 becomes 4. An empty line or a negative lastTier gives a
    // negative bound, so the loop never runs and the count is 0.
    const int last = std::min(lastTier, static_cast<int>(line.Upgrades.size()) - 1);
    int count = 0;
    for (int tier = 0; tier <= last; ++tier)
        count += static_cast<int>(std::ranges::count(line.GetUpgrade(tier), type));
    return count;
}

// For a size of 5, index 7 gives 4 and index -1 gives 0. The size must be at least 1, because
// std::clamp needs an upper bound no lower than 0.
int ClampedIndex(int index, std::size_t size) {
    return std::clamp(index, 0, static_cast<int>(size) - 1);
}

} // namespace gm::tier_upgrade
