#pragma once

// What the recipe files share. Other code needs only sound_paths.h.
#include "content/kit/sound/bank_writer.h"
#include "content/kit/sound/foley.h"
#include "content/kit/sound/notation.h"
#include "content/sounds/sound_paths.h"

namespace gm::sounds {

using namespace synth;

// The parameter of saws and drills: 0 while they spin free, 1 while they cut.
inline SoundParameter Cutting() {
    return {.Name = "is_ON", .SeekSpeed = 8};
}

void AddInterfaceSounds(BankWriter& bank);
void AddGarageSounds(BankWriter& bank);
void AddJingles(BankWriter& bank);
void AddPlayerSounds(BankWriter& bank);
void AddTrafficSounds(BankWriter& bank);
void AddWeaponSounds(BankWriter& bank);
void AddEquipmentSounds(BankWriter& bank);
void AddTrapSounds(BankWriter& bank);
void AddLevelSounds(BankWriter& bank);
void AddCinematicSounds(BankWriter& bank);

} // namespace gm::sounds
