/*
 * Solid, live colliders join the list when they enter the trigger and leave it on exit by instance
 * id. Each query first sweeps out the dead entries, so a wall destroyed inside the trigger does
 * not keep the answer true.
 */
#include "gameplay/cars/car_ahead_wall_trigger.h"

#include "engine/physics/collider.h"

namespace gm {

bool Car_AheadWallTrigger::IsAheadWall() {
    std::erase_if(_listColiders, [](const Ref<Collider>& wall) { return !wall || !wall->IsLive(); });
    return !_listColiders.empty();
}

void Car_AheadWallTrigger::RemoveFromListByInstanceID(int instanceID) {
    std::erase_if(_listColiders, [&](const Ref<Collider>& wall) {
        return !wall || !wall->IsLive() || wall->InstanceId() == instanceID;
    });
}

void Car_AheadWallTrigger::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger() && other.IsLive())
        _listColiders.emplace_back(other);
}

void Car_AheadWallTrigger::OnTriggerExit(Collider& other) {
    RemoveFromListByInstanceID(other.InstanceId());
}

} // namespace gm
