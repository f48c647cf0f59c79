#pragma once

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <span>

#include "engine/physics/internal/bullet.h"
#include "engine/physics/layer_mask.h"

namespace gm::physics {

// Bullet's world, which only finds and solves solid contacts: forces, drag, triggers and queries are ours.
class DynamicsWorld {
public:
    DynamicsWorld();

    void Add(btRigidBody& body, LayerMask layers, LayerMask layersMet);
    void Remove(btRigidBody& body);
    void Step(float seconds) { _world.stepSimulation(seconds, 0); }
    std::span<btPersistentManifold* const> Manifolds();

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    struct World final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {} // Body sets those velocities, and knows a jump from a move
    };

    // Bullet clears its pools when it starts, and takes from the heap whatever does not fit them.
    struct SmallPools : btDefaultCollisionConstructionInfo {
        SmallPools() { m_defaultMaxPersistentManifoldPoolSize = m_defaultMaxCollisionAlgorithmPoolSize = 256; }
    };

    btDefaultCollisionConfiguration _configuration{SmallPools()};
    btSphereBoxCollisionAlgorithm::CreateFunc _sphereOnBox, _boxOnSphere;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    PairFilter _filter;
    World _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

} // namespace gm::physics
