#include "gameplay/weapons/drones/dron.h"

namespace gm {

void Dron::Init(const Upgrade&) {
    Unbuilt("Dron::Init");
}

void Dron::ConnectDronToPlayerFreeDronePoint() {}
void Dron::SetTarget(Ref<Node>, float) {}
void Dron::OnPhysicsStep() {}
void Dron::UpdateTargetPosition() {}

} // namespace gm
