/*
 * Mounts gadget templates on a car and drives their show animation, which follows the activation
 * flag when the node is enabled again.
 */
#include "gameplay/cars/gadgets/car_gadget.h"

#include "engine/animation/animator.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/game.h"
#include "gameplay/level/level_controller.h"

namespace gm {

Ref<Car_Gadget> Car_Gadget::Mount(std::string_view path, Node& connector) {
    if (const Template item = Templates::Load(path)) {
        Node& node = item.Instantiate(connector.Position(), connector.Rotation(), connector);
        if (const Ref<Car_Gadget> gadget = node.Get<Car_Gadget>())
            return gadget;
        // The copy already hangs on the connector, so it is removed before the failure is
        // reported; a missing template ends in the same error.
        node.DestroyNow();
    }
    Log::Error("No template \"{}\" with a Car_Gadget on its root is registered", path);
    return nullptr;
}

void Car_Gadget::SetShown(bool shown) {
    if (ShowAnimator)
        ShowAnimator->SetBool(cars_anim::kIsOn, shown);
}

void Car_Gadget::OnEnable() {
    if (ShowAnimator && Game::currentGameScene == Game::Scenes::Level)
        ShowAnimator->Play("online");
    // Activation may predate this enabling, so the shown flag is set again after the entry
    // animation starts.
    if (_active)
        SetShown(true);
}

Ref<Car_Player> Car_Gadget::PlayerInLevel() {
    return Game::currentGameScene == Game::Scenes::Level ? Level_Controller::Part(&Level_Controller::Player) : nullptr;
}

} // namespace gm
