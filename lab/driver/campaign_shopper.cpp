#include "lab/driver/campaign_shopper.h"

#include "gameplay/config/cars_data.h"
#include "gameplay/config/equipment_item.h"
#include "gameplay/config/prices.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/garage/tier_upgrade.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_center.h"
#include "lab/driver/campaign_outfit.h"

namespace gm::lab {
namespace {

using Types = Gadgets_GetInfos::Types;
using Slots = Progress::Cars::Car::Slots;

struct Kind {
    Types Type;
    const char* Name;
};

constexpr Kind kKinds[] = {
    {Types::Turrets, "gun"}, {Types::Drones, "drone"}, {Types::Rams, "ram"}, {Types::Bombs, "bomb"}};

bool CanPay(const Prices& price) {
    const Progress::Game& held = Progress::game();
    return held.Currency >= price.Ruby && held.Alloy >= price.Alloy && held.Chems >= price.Chems &&
           held.Electronics >= price.Electronics && held.Energycell >= price.Energycell;
}

// The newest item of the kind that these stars open, bought or not; 0 when none is open yet.
int NewestOpen(Types type, int stars) {
    const Gadgets_GetInfos& infos = Gadgets_GetInfos::Instance();
    int newest = 0, newestStars = -1;
    for (int i = 0; i < infos.GetCount(type); ++i) {
        const EquipmentItem* item = Gadgets_GetInfos::GetItem(type, infos.GetID_byIndex(type, i));
        const bool isOpen = item && item->UnlockType == GadgetUnlockType::ByStars && item->NeedStarsToUnlock <= stars;
        if (isOpen && item->NeedStarsToUnlock >= newestStars) {
            newest = item->ID;
            newestStars = item->NeedStarsToUnlock;
        }
    }
    return newest;
}

// The newest item of the kind the player owns; 0 for none.
int NewestOwned(Types type) {
    const Gadgets_GetInfos& infos = Gadgets_GetInfos::Instance();
    int newest = 0, newestStars = -1;
    for (int i = 0; i < infos.GetCount(type); ++i) {
        const int id = infos.GetID_byIndex(type, i);
        const EquipmentItem* item = Gadgets_GetInfos::GetItem(type, id);
        const Progress::AbstractGadget* record = Gadgets_GetInfos::GetRecord(type, id);
        if (item && record && record->Buyed && item->NeedStarsToUnlock >= newestStars) {
            newest = id;
            newestStars = item->NeedStarsToUnlock;
        }
    }
    return newest;
}

void Fit(Slots& slots, int id) {
    for (Progress::Cars::Car::Gadget& slot : slots) {
        if (slot.IsActive && id > 0)
            slot.Gadget_ID = id;
    }
}

// The best of each kind the player owns, in every slot the car's tiers have opened.
void FitNewest(Progress::Cars::Car& car) {
    Fit(car.GetGuns(), NewestOwned(Types::Turrets));
    Fit(car.GetDrones(), NewestOwned(Types::Drones));
    Fit(car.GetRams(), NewestOwned(Types::Rams));
    if (const int bomb = NewestOwned(Types::Bombs))
        car.SetBomb(bomb);
}

// The newest car that is the player's, bought when it has a price and the rubies pay it; none until it is owned.
Progress::Cars::Car* OwnNewestCar(std::vector<std::string>& bought) {
    Progress::Game& game = Progress::game();
    const CarsData::Car* newest = NewestHeldCar(game.Stars);
    Progress::Cars::Car* record = newest ? Progress::cars().GetCarInfo(newest->ID) : nullptr;
    if (!record || record->Buyed)
        return record && record->Buyed ? record : nullptr;
    if (game.Currency < newest->Price)
        return nullptr;
    game.Currency -= newest->Price;
    record->Buyed = true;
    bought.push_back(fmt::format("car {}", newest->ID));
    return record;
}

// The better of the car driven and the newest, which waits in the garage until its tiers have caught up.
void DriveTheStronger(const Progress::Cars::Car& newest, std::vector<std::string>& bought) {
    Progress::Game& game = Progress::game();
    const Progress::Cars::Car* driven = Progress::cars().GetCarInfo(game.CurrentCarId);
    const int drivenTiers = driven ? driven->ActiveLevel_Upgrade : 0;
    if (newest.ID == game.CurrentCarId ||
        CarStrength(newest.ID, newest.ActiveLevel_Upgrade) <= CarStrength(game.CurrentCarId, drivenTiers))
        return;
    game.CurrentCarId = newest.ID;
    bought.push_back(fmt::format("now drives car {}", newest.ID));
}

bool BuyNewItem(const Kind& kind, std::vector<std::string>& bought) {
    const int id = NewestOpen(kind.Type, Progress::game().Stars);
    Progress::AbstractGadget* record = id ? Gadgets_GetInfos::GetRecord(kind.Type, id) : nullptr;
    const Prices* price = id ? Gadgets_GetInfos::GetLevelPrice(kind.Type, id, 0) : nullptr;
    if (!record || record->Buyed || !price || !CanPay(*price))
        return false;
    tier_upgrade::PayPrice(*price);
    record->Buyed = true;
    record->Locked = false;
    GameCenter::OnBuyGadget(1); // as the garage's buy button counts it
    bought.push_back(fmt::format("{} {}", kind.Name, id));
    return true;
}

bool BuyNextTier(int carId, std::vector<std::string>& bought) {
    bool paidWithCards = false;
    if (!tier_upgrade::PayNextTier(carId, paidWithCards))
        return false;
    tier_upgrade::ApplyNextTier(carId);
    GameCenter::OnUpgradeCar(1);
    bought.push_back(fmt::format("tier {} of car {}", Progress::cars().GetCarInfo(carId)->ActiveLevel_Upgrade, carId));
    return true;
}

} // namespace

std::vector<std::string> SpendSavings() {
    std::vector<std::string> bought;
    const Progress::Cars::Car* newest = OwnNewestCar(bought);
    // A new car that is not paid for yet is saved up for, before anything else.
    const CarsData::Car* held = NewestHeldCar(Progress::game().Stars);
    if (held && !newest)
        return bought;
    const int upgraded = newest ? newest->ID : Progress::game().CurrentCarId;
    // A new item first, as it is what the stars were for; then whatever the rest pays of the newest car's line.
    for (bool isBuying = true; isBuying;) {
        isBuying = false;
        for (const Kind& kind : kKinds)
            isBuying = BuyNewItem(kind, bought) || isBuying;
        isBuying = BuyNextTier(upgraded, bought) || isBuying;
    }
    if (newest)
        DriveTheStronger(*newest, bought);
    if (Progress::Cars::Car* car = Progress::cars().GetCarInfo(Progress::game().CurrentCarId))
        FitNewest(*car);
    return bought;
}

} // namespace gm::lab
