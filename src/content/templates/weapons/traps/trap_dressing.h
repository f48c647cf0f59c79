#pragma once

// What every trap's template shares: hazard paint, triggers, warning lamps and level placement.

#include "content/kit/model/model.h"
#include "content/levels/object_kinds.h"
#include "content/sounds/sound_paths.h"
#include "engine/core/event.h"
#include "gameplay/weapons/blast.h"

namespace gm {

class OnCollisionDamage;
class Trap;
class TrapTrigger;

namespace traps {

// A flat frame of yellow-ink stripes round a footprint, lying at `base` (the top of the trap's floor plate).
void HazardFrame(models::Builder& m, Vec2 size, float width = 0.35f, float base = 0.12f);

struct TriggerSpec {
    Vec3 Size;
    Vec3 Centre;
    Sides Cars = {.Player = true};
    bool Enter = true;
    bool Stay = false;
    std::string Param = {};
};

// A child that relays to the trap what enters or stays in its box.
TrapTrigger& AddTrapTrigger(Node& parent, std::string name, Trap& trap, const TriggerSpec& spec);

// A lamp that flashes while "is_ON" is set, and the warning chirp with it. Returns its animator's node.
Node& AddWarningLamp(Node& parent, Vec3 at);
// Sets "is_ON" on the lamp for a while, timed by the trap that warns.
void Warn(Component& trap, Node& lamp, float seconds);

// Flashes the lamp for as long as the trap's `seconds` say, each time the event fires.
template <class TrapKind>
Node& WarnBefore(TrapKind& trap, Event<>& event, float TrapKind::* seconds, Node& parent, Vec3 at) {
    Node& lamp = AddWarningLamp(parent, at);
    event.Add(&trap, [&trap, &lamp, seconds] { Warn(trap, lamp, trap.*seconds); });
    return lamp;
}

// Hurts cars of every side that touch the part's solid collider: once as they meet, or, `staying`, at the gate's pace
// while they stay.
OnCollisionDamage& AddContactDamage(Node& part, float damage, bool staying);

// A node that plays a one-shot each time it is switched on.
Node& AddSoundObject(Node& parent, sounds::Path path);

// A trap kind that a level can place: the template "Traps/<name>", and the kind "<name>".
struct Kind {
    std::string Name;
    void (*Build)(Node& root) = nullptr;
    // Applies the level's options to what Build made.
    void (*Adjust)(Node& root, const levels::Placement& placement) = nullptr;
    float Radius = 3;
    std::vector<std::string> Options = {};
    float Plate = 0; // the floor plate's reach from its middle, to its corners: the ground is levelled under it
};

void Register(const Kind& kind);

} // namespace traps

void RegisterTraps();

} // namespace gm
