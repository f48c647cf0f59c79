#pragma once

#include "engine/scene/component.h"

namespace gm {

// On a trigger ahead of a car: knows whether anything solid is in the way.
class Car_AheadWallTrigger : public PassiveComponent {
public:
    bool IsAheadWall();
    // Also forgets every collider that has been destroyed or switched off, since those send no exit.
    void RemoveFromListByInstanceID(int instanceID);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    RefList<Collider> _listColiders;
};

} // namespace gm
