#pragma once

#include "engine/scene/node.h"

// The scene "Level_TEST", and the pieces that it shares with the tests' arena. Add them to a node at the origin.
namespace gm {
class Car_Enemy;
class TestDrive;
} // namespace gm

namespace gm::proving_ground {

void RegisterScene();

// All that a car expects of a level: a pool, the main light, the generators and a controller.
TestDrive& AddServices(Node& parent);
// Only the disabled controller, the generators and the drive, for a scene that has the rest, such as a level's own.
TestDrive& AddTestDrive(Node& parent);
// A square of level ground at y = 0, made of many triangles like a level's.
Node& AddGround(Node& parent, float side);
// `foot` is the middle of its underside.
Node& AddWall(Node& parent, Vec3 foot, Vec3 size, float yaw = 0);
// Rises along its +Z from `foot`, the middle of its low edge.
Node& AddRamp(Node& parent, Vec3 foot, Vec3 size, float yaw = 0);
// An enemy of that model that just sits there, to be eaten.
Car_Enemy& AddDummy(Node& parent, std::string_view model, Vec3 foot, float yaw = 0);

} // namespace gm::proving_ground
