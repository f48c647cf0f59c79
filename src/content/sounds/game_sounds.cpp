/*
 * Gathers the game's sounds into one bank and hands out a reference to it. A single BankWriter
 * passes through the groups in turn, and they all write into the same bank.
 */
#include "content/sounds/game_sounds.h"

#include "content/sounds/music/songs.h"
#include "content/sounds/recipes.h"

namespace gm {
namespace sounds {
namespace {

void AddMusic(BankWriter& bank) {
    bank.Music(kMusicLevelA, ScrapyardSurf());
    bank.Music(kMusicLevelB, SaucerStomp());
    bank.Music(kMusicMap, SmallPlanet());
    bank.Music(kMusicGarage, GreaseMonkey());
}

void AddPlainClips(BankWriter& bank) {
    bank.PlainClip(kClipChime, 1, [] { return Play(Glockenspiel, 0.1, "G5 D6 B5"); });
    bank.PlainClip(kClipHonk, 0.4, [] { return Horn(0.35, 330); });
    // A length after a colon holds until the next one, so the eight notes take two steps of 0.15
    // each and fill the 2.4 seconds.
    bank.PlainClip(kClipTune, 2.4, [] { return Play(Marimba, 0.15, "C5:2 E5 G5 E5 A5 G5 E5 D5"); });
}

// In the order they are rendered at launch: what is heard first comes first.
SoundBank WriteBank() {
    SoundBank sounds;
    BankWriter bank(sounds);
    AddInterfaceSounds(bank);
    AddPlayerSounds(bank);
    AddTrafficSounds(bank);
    AddWeaponSounds(bank);
    AddLevelSounds(bank);
    AddEquipmentSounds(bank);
    AddTrapSounds(bank);
    AddGarageSounds(bank);
    AddJingles(bank);
    AddCinematicSounds(bank);
    AddPlainClips(bank);
    AddMusic(bank);
    return sounds;
}

} // namespace
} // namespace sounds

const SoundBank& GameSounds() {
    // Built at the first call, and once even if threads race for it; later calls return the same
    // bank.
    static const SoundBank bank = sounds::WriteBank();
    return bank;
}

} // namespace gm
