#pragma once

// What every drone's template shares: its art, its hover, its sounds and its guns.

#include "content/effects/effects.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"

namespace gm {

class Dron;
class Gun_Controller;
class RigidBody;

namespace drones {

inline constexpr float kArtScale = 1.35f;

// Depth first, below `art`.
RefList<Node> PartsStartingWith(const Node& art, std::string_view prefix);
// Its layer and tag, the model of that id, and a hover: the art bobs and every rotor spins. Returns the art.
Node& DressDrone(Dron& drone, int modelId, sounds::Path hum);
// A body for a drone that steers by thrust: no gravity, and enough drag to settle on its point.
RigidBody& AddFlyingBody(Dron& drone, float drag);
// A gun at a muzzle of the art: it kicks `recoiling` and flashes on every shot.
Gun_Controller& AddDroneGun(Node& muzzle, Node& recoiling, sounds::Path shot, effects::Effect flash);

} // namespace drones

void RegisterDrones();

} // namespace gm
