#pragma once

#include "engine/physics/internal/shape.h"
#include "engine/physics/rigid_body.h"

namespace gm::physics {

// A live RigidBody, or the immovable anchor of a collider that has none. It joins a node to a Bullet body.
class Body {
public:
    Body(Node& node, RigidBody* source);
    ~Body();

    // The live RigidBody's at or above this node.
    static Body* Above(Node& node);

    Node& GetNode() const { return _node; }
    RigidBody* Source() const { return _source; }
    bool IsDynamic() const { return _source && !_source->IsKinematic(); }
    bool IsSleeping() const { return _bullet && !_bullet->isActive(); }
    const btTransform& Transform() const { return _transform; }
    Vec3 WorldCenterOfMass() const { return FromBullet(_transform(_massFrame.getOrigin())); }

    void Add(Shape& shape) { _shapes.push_back(&shape); }
    void Remove(Shape& shape);
    void Wake();

    // Leaves Bullet's world at once, and comes back at the next Sync, made from its shapes and settings as they are.
    void RequestRebuild();
    void RebuildIfRequested();

    // Takes over what the game has done to the node.
    void ReadNode();
    // Writes to the node the pose at `blend` of the last step. A body at rest is left alone unless `force`.
    void Show(float blend, bool force);

    // A dynamic body's step, in this order.
    void BeginStep() { _previous = _pose; }
    void ApplyForces(float seconds, Vec3 gravity);
    void ReadBullet();
    void StopAtSurfaces();

    // Gives a body that its node moves the velocity of that move, so that it pushes. False once it has come to rest.
    bool MatchVelocityToMove(float seconds);

    bool QueuedForRead = false; // Simulation's

private:
    struct Pose {
        Vec3 Position;
        Quat Rotation;
        bool operator==(const Pose&) const = default;
    };

    void MoveTo(const Pose& pose);
    void Teleport(const Pose& pose);
    void LeaveWorld();
    btCollisionShape& AssembleShape(const std::vector<const Shape*>& solids);
    void SetUpMass();

    Node& _node;
    RigidBody* _source;
    std::vector<Shape*> _shapes;
    const Shape* _mainSolid = nullptr;

    Pose _pose;     // the true one
    Pose _previous; // at the last step's start
    Pose _shown;    // as last read from the node
    float _shownBlend = 1;
    btTransform _transform;
    btTransform _massFrame = btTransform::getIdentity(); // Bullet's frame within the node's

    std::unique_ptr<btCollisionShape> _assembly;
    std::unique_ptr<btRigidBody> _bullet;
    bool _rebuildRequested = false;
    bool _pushing = false;
};

} // namespace gm::physics
