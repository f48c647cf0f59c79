/*
 * Shows the current car's sprite on enabling; Photograph can put a snapshot of the car itself
 * there instead.
 */
#include "gameplay/hud/hud_current_car_icon.h"

#include "engine/render/texture.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/save/progress_game.h"

namespace gm {

void HUD_CurrentCarIcon::OnEnable() {
    if (const CarsData::Car* car = CarsData::Instance().GetCarData(Progress::game().CurrentCarId))
        Icon->SetSprite(car->Ico);
}

void HUD_CurrentCarIcon::Photograph(Node& car) {
    if (!FittedView)
        return;
    // A copy, so that repeated calls do not pile the car's yaw onto FittedView.
    SnapshotSettings view = *FittedView;
    view.Yaw += car.Euler().y;
    Icon->Bitmap = Texture::FromImage(Snapshot(car, view));
}

} // namespace gm
