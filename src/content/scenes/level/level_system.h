#pragma once

namespace gm {

class Node;

// The level camera, high behind the car, which does not turn with it. The car rides a little above the middle of the
// picture, where the HUD leaves most room: the steering and turbo buttons fill the lower corners, and the ground shows
// less far toward the camera than away from it. So framed, an alien is in view and clear of every button and plate
// for 11 units round the car, at 16:9 and at 20:9 (10 at 4:3), and the farthest corner stays within 29 units, before
// civil cars vanish.
namespace level_camera {
constexpr float kPitch = 50;        // degrees down
constexpr float kDistance = 26;     // units from the point it looks at
constexpr float kFieldOfView = 36;  // degrees, top to bottom
constexpr float kLookBehind = 2.5f; // units from the car toward the camera, the point it looks at
} // namespace level_camera

// The scene "Level_System", which is loaded on top of every level, and the templates that its rules ask for.
void RegisterLevelSystem();
// What the scene holds, below a node.
void BuildLevelSystem(Node& root);

} // namespace gm
