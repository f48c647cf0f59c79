#pragma once

#include "gameplay/cars/gadgets/car_gadget.h"

namespace gm {

class Level_Controller;

// Pulls rubies and resources to the player's car: the nearer, the faster. OnUse fires when it catches new ones.
class Car_Magnet : public Car_Gadget {
public:
    int MaxFrameToCheck = 10; // it pulls for one physics step more than this, then spends one looking around

    void Init(const Prices* objectAbstractUpgrade) override;

private:
    void OnPhysicsStep() override;
    void FindPickups(Level_Controller& level);
    // False once the pickup is out of reach, or has arrived.
    bool Pull(Node& pickup, Vec3 goal) const;

    float _distance = 0;
    float _speed = 0;
    int _currentFrame = 0;
    RefList<Node> _transformsToMagnetMove;
};

} // namespace gm
