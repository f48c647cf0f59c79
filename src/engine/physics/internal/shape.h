#pragma once

#include "engine/math/geometry.h"
#include "engine/physics/internal/volume.h"
#include "engine/physics/layer_mask.h"

namespace gm {
class Collider;
}

namespace gm::physics {

class Body;

// A live collider, as the simulation sees it. Changes are only noted, and take effect at Simulation::Sync.
class Shape {
public:
    enum class Change { Pose, Geometry, Attachment };

    Shape(Collider& collider, int serial);
    ~Shape();

    void Invalidate(Change change);
    void Refresh();
    void LeaveBody();
    // To be called when the owner has moved.
    void Follow();

    Collider& GetCollider() const { return _collider; }
    // New each time the collider is switched on, so that a reused object starts with no contacts.
    int Serial() const { return _serial; }
    Body& Owner() const { return *_owner; }
    const Volume& GetVolume() const { return *_volume; }
    const btTransform& Pose() const { return _pose; }
    const btTransform& PoseInBody() const { return _poseInBody; }
    const btDbvtVolume& Box() const { return _box; }
    Bounds WorldBounds() const { return {FromBullet(_box.Mins()), FromBullet(_box.Maxs())}; }

    bool IsTrigger() const { return _trigger; }
    LayerMask LayerBit() const { return _layerBit; }
    LayerMask LayersMet() const { return _layersMet; }
    bool IsOn(LayerMask layers) const { return _layerBit & layers; }
    bool Meets(const Shape& other) const { return other.IsOn(_layersMet); }

    btDbvtNode* Leaf = nullptr;  // ShapeTree's
    bool Unplaced = false;       // ShapeTree's: its box was not a number, so it has no leaf
    bool MovedSinceStep = false; // Contacts'

private:
    void Attach();
    void BuildVolume(Vec3 scale);
    btTransform MeasurePoseInBody() const;

    Collider& _collider;
    int _serial;
    Body* _owner = nullptr;
    std::unique_ptr<Body> _anchor; // the owner of a collider that has no RigidBody
    std::unique_ptr<Volume> _volume;
    Vec3 _scale;
    btTransform _poseInBody = btTransform::getIdentity();
    btTransform _pose = btTransform::getIdentity();
    btDbvtVolume _box;
    LayerMask _layerBit = 0;
    LayerMask _layersMet = 0;
    bool _trigger = false;
    bool _queued = false;
    bool _reshaped = true;
    bool _detached = true;
};

} // namespace gm::physics
