/*
 * Passes the engine's calls to the Simulation it owns, and can replace an empty one while keeping
 * its settings.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/internal/simulation.h"

namespace gm {

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<physics::Simulation>()) {}

// Defined here because unique_ptr needs the complete Simulation to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::StartAfresh() {
    if (!_simulation->IsEmpty())
        return;
    // A copy, as the reset destroys the original.
    const physics::Simulation::Settings settings = _simulation->GetSettings();
    _simulation.reset(); // first, as only one simulation is current at a time
    _simulation = std::make_unique<physics::Simulation>();
    _simulation->SetSettings(settings);
}

void PhysicsWorld::BeginStep() {
    _simulation->BeginStep();
}

void PhysicsWorld::Step(float seconds) {
    _simulation->Step(seconds);
}

void PhysicsWorld::ShowBlended(float blend) {
    _simulation->Show(blend);
}

} // namespace gm
