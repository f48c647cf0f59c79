#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigid_body.h"

namespace gm {

struct RayHit {
    Ref<Collider> Other;
    Vec3 Point;
    Vec3 Normal; // faces the ray
    float Distance = 0;
};

// Queries see triggers too, and every move made so far in this frame. They may be made from any hook.
namespace Physics {

// The nearest hit. A collider that contains the origin is skipped.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = kAllLayers);
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

// Each collider once, nearest first, so that a limit drops the far ones. An entry reads as null once an earlier
// entry's handling has destroyed it.
RefList<Collider> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                int limit = std::numeric_limits<int>::max());

Vec3 Gravity();
void SetGravity(Vec3 gravity);

// Whether colliders of two layers collide and set off each other's triggers. At first all layers meet.
bool LayersMeet(int a, int b);
void SetLayersMeet(int a, int b, bool meet);

} // namespace Physics

} // namespace gm
