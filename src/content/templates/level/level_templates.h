#pragma once

namespace gm {

class Animator;
class Node;

// The pool's ruby and its seven resource pickups.
void RegisterDrops();
void RegisterCocoon();

// Waits for the trigger "is_PICKUP".
Animator& AddReviveEffect(Node& parent);
// Its animator waits for "is_ON".
Node& AddFinishParticles(Node& parent);
// Hidden. It points along its +Z, from beyond the nose of the car.
Node& AddMissionArrow(Node& car);

} // namespace gm
