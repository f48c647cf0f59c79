// How a body is put together from its shapes.

#include "engine/physics/internal/body.h"

#include "engine/physics/internal/simulation.h"

namespace gm::physics {

namespace {

constexpr float kSleepSpeed = 0.12f; // units a second
constexpr float kSleepSpin = 0.2f;   // radians a second
constexpr float kBareInertia = 0.4f; // per unit of mass, for a body with no solid collider

// The centre of the box around all solids, in the body's space. Volume does not weigh in: a large
// and a small solid count by their outer limits alone.
btVector3 MiddleOf(const std::vector<const Shape*>& solids) {
    Bounds all;
    for (const Shape* solid : solids) {
        btVector3 low, high;
        solid->GetVolume().Whole().getAabb(solid->PoseInBody(), low, high);
        all.Include(Bounds{FromBullet(low), FromBullet(high)});
    }
    return ToBullet(all.Center());
}

// A piece has only an offset, so it takes its rotation from the shape. The compound keeps bare
// pointers to its children, so the volumes must outlive it.
void AddPieces(btCompoundShape& compound, const btTransform& place, const Volume& volume) {
    if (!volume.IsRounded())
        compound.addChildShape(place, &volume.Whole());
    for (const Volume::Piece& piece : volume.Pieces())
        compound.addChildShape(place * btTransform(btMatrix3x3::getIdentity(), piece.Offset), piece.Shape.get());
}

} // namespace

Body::Body(Node& node, RigidBody* source) : _node(node), _source(source) {
    MoveTo({node.Position(), node.Rotation()});
    _previous = _shown = _pose;
    if (source)
        RequestRebuild();
}

Body::~Body() {
    // The loop relies on LeaveBody taking the shape out of the list. Each orphan is then marked to
    // look for a new owner.
    while (!_shapes.empty()) {
        Shape& orphan = *_shapes.back();
        orphan.LeaveBody();
        orphan.Invalidate(Shape::Change::Attachment);
    }
    LeaveWorld();
    if (_rebuildRequested || _pushing || QueuedForRead)
        Simulation::Current().Forget(*this);
}

// A RigidBody that is not live is passed over, and the search goes on above it.
Body* Body::Above(Node& node) {
    for (Ref<Node> at = node; at; at = at->Parent()) {
        const Ref<RigidBody> body = at->Get<RigidBody>();
        if (body && body->_body)
            return body->_body;
    }
    return nullptr;
}

void Body::Remove(Shape& shape) {
    std::erase(_shapes, &shape);
    // Triggers are no part of the Bullet shape, so losing one needs no rebuild.
    if (!shape.IsTrigger())
        RequestRebuild();
}

void Body::Wake() {
    if (_bullet && IsDynamic())
        _bullet->activate();
}

// The Bullet body goes at once because it may point into shapes that are about to change. However
// many requests come before the next rebuild, the body is queued once.
void Body::RequestRebuild() {
    LeaveWorld();
    if (!std::exchange(_rebuildRequested, true))
        Simulation::Current().QueueRebuild(*this);
}

void Body::LeaveWorld() {
    if (_bullet)
        Simulation::Current().Dynamics().Remove(*_bullet);
    _bullet.reset();
    _mainSolid = nullptr;
}

void Body::RebuildIfRequested() {
    if (!std::exchange(_rebuildRequested, false))
        return;
    // There is no Bullet body at this point, so a move read here only sets the pose and does not
    // count as a push.
    if (!IsDynamic())
        ReadNode();

    std::vector<const Shape*> solids;
    LayerMask layers = 0, layersMet = 0;
    for (const Shape* shape : _shapes) {
        if (shape->IsTrigger())
            continue;
        solids.push_back(shape);
        layers |= shape->LayerBit();
        layersMet |= shape->LayersMet();
    }
    // An immovable body without solids has nothing to touch. A dynamic one still needs a Bullet
    // body to move, and gets an empty shape.
    if (solids.empty() && !IsDynamic())
        return;

    _mainSolid = solids.empty() ? nullptr : solids.front();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &AssembleShape(solids));
    // AssembleShape has just set the mass frame, so this must come after it.
    info.m_startWorldTransform = _transform * _massFrame;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    _bullet = std::make_unique<btRigidBody>(info);
    // ApplyForces adds gravity itself; Bullet's own would come on top of it.
    _bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (IsDynamic())
        SetUpMass();

    const int kinematic =
        IsDynamic() ? 0 : btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
    // This replaces all collision flags. The material callback flag is what makes Bullet call the
    // contact tuning for this body.
    _bullet->setCollisionFlags(kinematic | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    Simulation::Current().Dynamics().Add(*_bullet, layers, layersMet);
}

// Bullet takes a shape's origin as the centre of mass. A single plain solid with no centre set is
// used directly, its pose serving as the mass frame. Otherwise the solids are placed relative to
// the chosen centre: with the centre at y 1, a solid at y 3 becomes a child at y 2.
btCollisionShape& Body::AssembleShape(const std::vector<const Shape*>& solids) {
    const std::optional<Vec3> centerOfMass = _source ? _source->_centerOfMass : std::nullopt;
    if (solids.size() == 1 && !centerOfMass && !solids[0]->GetVolume().IsRounded()) {
        _massFrame = solids[0]->PoseInBody();
        return solids[0]->GetVolume().Whole();
    }

    _massFrame = btTransform(btMatrix3x3::getIdentity(), centerOfMass ? ToBullet(*centerOfMass) : MiddleOf(solids));
    if (solids.empty()) {
        _assembly = std::make_unique<btEmptyShape>();
        return *_assembly;
    }
    auto compound = std::make_unique<btCompoundShape>();
    for (const Shape* solid : solids)
        AddPieces(*compound, _massFrame.inverseTimes(solid->PoseInBody()), solid->GetVolume());
    _assembly = std::move(compound);
    return *_assembly;
}

void Body::SetUpMass() {
    const float mass = _source->Mass();
    // Used only when there is no solid to work it out from: a mass of 10 gives 4 about each axis.
    btVector3 inertia = btVector3(1, 1, 1) * mass * kBareInertia;
    if (_mainSolid)
        _bullet->getCollisionShape()->calculateLocalInertia(mass, inertia);
    _bullet->setMassProps(mass, inertia);
    // ApplyForces reads the world inertia before Bullet steps, so it has to be current already.
    _bullet->updateInertiaTensor();
}

} // namespace gm::physics
