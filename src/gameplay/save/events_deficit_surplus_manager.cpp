#include "gameplay/save/events_deficit_surplus_manager.h"

#include "gameplay/config/events_deficit_surplus_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"

namespace gm {

void EventsDeficitSurplusManager::OnUpgradeCar(int carId) {
    using Trigger = EventsDeficitSurplusConfig::EventDeficitSurplus::EventType;
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    if (!car)
        return;
    const auto& config = EventsDeficitSurplusConfig::Instance();
    const auto* event = config.GetEventBy(Trigger::UpgCar, carId, car->ActiveLevel_Upgrade);
    if (event && config.GetIndexEventsDeficitSurplusById(event->id) > config.GetIndexCurrentEventsDeficitSurplus())
        Progress::game().currentDeficitSuplusId = event->id;
}

} // namespace gm
