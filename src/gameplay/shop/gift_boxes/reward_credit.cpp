#include "gameplay/shop/gift_boxes/reward_credit.h"

#include "engine/math/saturating.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_center.h"

namespace gm {

void CreditReward(GiftBoxesConfig::GiftBox::Reward::Type type, int count, int value) {
    using enum GiftBoxesConfig::GiftBox::Reward::Type;
    auto& game = Progress::game();
    const auto resource = [&](int& field) {
        AddSaturated(field, count);
        AddSaturated(game.ResourcesCollected, count);
        GameCenter::OnResourcesCollect(count);
    };
    switch (type) {
    case Ruby:
        AddSaturated(game.Currency, count);
        AddSaturated(game.RubiesCollected, count);
        GameCenter::OnResourcesCollect(count);
        break;
    case Alloy: resource(game.Alloy); break;
    case Chems: resource(game.Chems); break;
    case Electronics: resource(game.Electronics); break;
    case Energycell: resource(game.Energycell); break;
    case GoldenKeys: AddSaturated(game.GoldenKeys, count); break;
    case SilverKeys: AddSaturated(game.SilverKeys, count); break;
    case Revive: AddSaturated(game.ReviveCount, count); break;
    case Card_UPG_Car:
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
    default: break;
    }
}

int CardCarForDrawnReward() {
    if (Progress::game().countOpened_GoldenBoxes == 1)
        return 0;
    return CarsData::Instance().GetRandomCardId();
}

} // namespace gm
