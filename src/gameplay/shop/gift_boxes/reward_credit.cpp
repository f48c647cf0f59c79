/*
 * Writes a reward into the save: kinds with a purse counter are added there, while cards, cars and
 * drones change their own records.
 */
#include "gameplay/shop/gift_boxes/reward_credit.h"

#include "engine/math/saturating.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/services/game_center.h"

namespace gm {

void CreditReward(GiftBoxesConfig::GiftBox::Reward::Type type, int count, int value) {
    using enum GiftBoxesConfig::GiftBox::Reward::Type;
    if (const PurseCounter* counter = CounterOf(type)) {
        Collect(Progress::game(), *counter, count);
        if (HasLifetimeTotal(*counter))
            GameCenter::OnResourcesCollect(count);
        return;
    }
    switch (type) {
    case Card_UPG_Car:
        // An unknown car id credits nothing.
        if (auto* car = Progress::cars().GetCarInfo(value))
            AddSaturated(car->UpgradeCards_Count, count);
        break;
    case Car:
        if (auto* car = Progress::cars().GetCarInfo(value))
            car->Buyed = true;
        break;
    case Drone:
        if (auto* drone = Progress::drones().GetDron(value))
            drone->Buyed = true;
        break;
    // Kinds with neither a counter nor a case leave the save untouched.
    default: break;
    }
}

int CardCarForDrawnReward() {
    // The test is for 1, so the first golden box must already be counted when this is called; at 0
    // or 2 the car is random.
    if (Progress::game().countOpened_GoldenBoxes == 1)
        return 0;
    return CarsData::Instance().GetRandomCardId();
}

} // namespace gm
