#pragma once

// What bullets and rockets share in flight.

#include "engine/scene/node.h"

namespace gm::projectile {

// One physics step of homing. A missing or inactive target leaves the heading alone.
void TurnToward(Node& shot, Ref<Node> target, float maxDegrees);

// The first trail at or below the shot, if there is one.
void StartTrail(Node& shot);
void EndTrail(Node& shot);
// The trail stays behind, reaching to `end`, to fade out while the shot goes back to the pool. Returns where it
// stays, or null for a shot without a trail.
Ref<Node> LeaveTrail(Node& shot, Vec3 end);
// Puts a trail left behind back on its shot, wiped.
void TakeBackTrail(Node& shot, Ref<Node> trail);

// From a point of contact, back the way the shot came.
Vec3 BackAlongFlight(const Node& shot, Vec3 contactPoint);

} // namespace gm::projectile
