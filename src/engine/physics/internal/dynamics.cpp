#include "engine/physics/internal/dynamics.h"

#include "engine/physics/internal/contact_tuning.h"

namespace gm::physics {

namespace {

constexpr float kSecondsToFallAsleep = 0.5f;

} // namespace

DynamicsWorld::DynamicsWorld() {
    InstallContactTuning();
    gDeactivationTime = kSecondsToFallAsleep;

    // Exact, where the general algorithm is noisy on a box as large as a level.
    _boxOnSphere.m_swapped = true;
    _dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &_sphereOnBox);
    _dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &_boxOnSphere);

    _world.setGravity({0, 0, 0});
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(&_filter);

    btContactSolverInfo& solver = _world.getSolverInfo();
    solver.m_numIterations = 8;
    solver.m_splitImpulsePenetrationThreshold = -0.005f; // pushing bodies apart gives them no speed
    solver.m_erp2 = 0.35f;
    solver.m_splitImpulseTurnErp = 0.5f;
    solver.m_restitutionVelocityThreshold = 1.5f; // slower impacts do not bounce, so that things come to rest
}

void DynamicsWorld::Add(btRigidBody& body, LayerMask layers, LayerMask layersMet) {
    _world.addRigidBody(&body, static_cast<int>(layers), static_cast<int>(layersMet));
}

void DynamicsWorld::Remove(btRigidBody& body) {
    // Whatever lay on it must fall.
    for (const btPersistentManifold* manifold : Manifolds()) {
        if (manifold->getBody0() == &body)
            manifold->getBody1()->activate();
        if (manifold->getBody1() == &body)
            manifold->getBody0()->activate();
    }
    _world.removeRigidBody(&body);
}

std::span<btPersistentManifold* const> DynamicsWorld::Manifolds() {
    return {_dispatcher.getInternalManifoldPointer(), static_cast<size_t>(_dispatcher.getNumManifolds())};
}

bool DynamicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isFixed = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && !(isFixed(a) && isFixed(b));
}

} // namespace gm::physics
