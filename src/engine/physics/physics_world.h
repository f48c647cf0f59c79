#pragma once

#include <memory>

namespace gm {

namespace physics {
class Simulation;
}

// The engine's handle on the simulation. The game uses physics.h instead.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // Gives the bodies' nodes their true poses back, ahead of the step callbacks.
    void BeginStep();
    // Simulates, then delivers the contacts.
    void Step(float seconds);
    // Puts the nodes `blend` of the way from the last step's start to its end.
    void ShowBlended(float blend);
    // Once the last body has gone, a new simulation: Bullet's pair cache, broadphase tree and pools keep an order
    // from every body they held, and the next scene would be solved in it.
    void StartAfresh();

private:
    std::unique_ptr<physics::Simulation> _simulation;
};

} // namespace gm
