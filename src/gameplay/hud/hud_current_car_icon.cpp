#include "gameplay/hud/hud_current_car_icon.h"

#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/save/progress_game.h"

namespace gm {

void HUD_CurrentCarIcon::OnEnable() {
    if (const CarsData::Car* car = CarsData::Instance().GetCarData(Progress::game().CurrentCarId))
        Icon->SetSprite(car->Ico);
}

} // namespace gm
