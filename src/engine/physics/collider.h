#pragma once

#include "engine/math/geometry.h"
#include "engine/physics/geometry.h"
#include "engine/scene/node.h"

namespace gm {

class RigidBody;
namespace physics {
class Shape;
}

// A solid or a trigger on its node's layer. It belongs to the nearest RigidBody at or above its node; with none it is
// scenery, which may still be moved by its node. Sizes are in the node's space and follow its scale.
class Collider : public PassiveComponent {
public:
    float Friction = 0.6f; // of two that touch, the lower counts
    float Bounce = 0;      // 0..1; the higher counts

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger = true);
    Vec3 Center() const { return _geometry.Center; }
    void SetCenter(Vec3 center);

    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const; // empty while switched off
    const Geometry& GetGeometry() const { return _geometry; }

protected:
    explicit Collider(Geometry geometry) : _geometry(std::move(geometry)) {}
    Geometry& Reshape();

private:
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeMoved() override;
    void OnLayerChanged() override { Reattach(); }
    void OnParentChanged() override { Reattach(); }
    void Reattach();

    Geometry _geometry;
    bool _trigger = false;
    physics::Shape* _shape = nullptr; // while live
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::One, Vec3 center = {});

    Vec3 Size() const { return GetGeometry().Size; }
    void SetSize(Vec3 size) { Reshape().Size = size; }
    // For things that slide: rounds the edges and stands the box on four ball feet of this radius.
    void SetRounding(float radius) { Reshape().Radius = radius; }
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {});

    float Radius() const { return GetGeometry().Radius; }
    void SetRadius(float radius) { Reshape().Radius = radius; }
};

// Stands along its node's Y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {});
};

// Exact triangles, for ground and scenery, or their convex hull. With a RigidBody it is always the hull.
class MeshCollider : public Collider {
public:
    enum class Fit { Triangles, Hull };

    explicit MeshCollider(CollisionMesh mesh, Fit fit = Fit::Triangles);
};

// Adds a collider as a trigger: AddTrigger<SphereCollider>(node, 1.5f).
template <class T, class... Args>
T& AddTrigger(Node& node, Args&&... args) {
    T& collider = node.Add<T>(std::forward<Args>(args)...);
    collider.SetTrigger();
    return collider;
}

} // namespace gm
