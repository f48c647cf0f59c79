#pragma once

#include "content/sounds/sound_paths.h"

#include <string_view>

namespace gm {
class CarCivilSound;
class CarEnemySound;
class CarSound;
class Music_DistToEnemy;
class Node;
class SoundListener;
class StudioEventEmitterController;
} // namespace gm

// Wiring for templates and scenes. Call these inside a Builder; each returns what the owner's field wants.
namespace gm::sounds {

// Both soundtracks, the switch that picks one by pack, and the driver of the combat layer.
Music_DistToEnemy& AddLevelMusic(Node& parent);
// On a node of its own, which the level hangs on the player's car.
SoundListener& AddLevelListener(Node& parent);

// A child that is off, and plays whenever the rules switch it on.
Node& AddSoundObject(Node& parent, Path path);
// What goes with one of effects::Pooled(): it plays whenever the pool hands the effect out.
void AddPooledEffectSound(Node& effect, std::string_view listName);
// The loop of a saw or a drill, and the ramp of its "is_ON".
StudioEventEmitterController& AddCutterSound(Node& node, Path loop);

// `engine` is one of the kEngine loops.
CarSound& AddPlayerVoice(Node& car, Path engine);
CarEnemySound& AddEnemyVoice(Node& car, const EnemyVoice& voice);
// The dashing boss's, which adds the turbo bite.
CarEnemySound& AddRampagerVoice(Node& car);
CarCivilSound& AddCivilVoice(Node& car, Path horn, Path dead = kCivilDead);

// The level object "radio": a tune left playing that drowns now and then in static.
void RegisterRadio();

} // namespace gm::sounds
