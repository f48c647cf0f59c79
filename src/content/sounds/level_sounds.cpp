// Pickups, breakable things and the machinery of missions.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

void AddPickups(BankWriter& bank) {
    // Keeps the common pickups at one gain and in tune. The ruby and the respawn call the bank
    // directly because they need other settings, so a change here does not reach them.
    const auto pickup = [&](Path path, double seconds, Recipe recipe) {
        bank.Effect(path, seconds, std::move(recipe)).Gain(0.6f).InTune();
    };
    // The second bell enters at 0.055 s while the first, 0.08 s long, still sounds. It ends at
    // 0.355 s, just inside the 0.36 s given to the effect.
    bank.Effect(kPickupRuby, 0.36, [] { return Bell(0.08, 1568) + Bell(0.3, 2349).At(0.055); }).Gain(0.4f);
    pickup(kPickupHealth, 0.65, [] { return Pop(392) * 0.6 + Play(Whistle, 0.07, "G5 B5 D6 G6:4").Decay(1); });
    pickup(kPickupTurbo, 0.45, [] { return Zap(0.3, {260, 700, 2100}) + Whoosh(0.42, {1000, 5000}) * 0.6; });
    pickup(kPickupBomb, 0.42, [] { return Clank(0.1, 480) + Play(Tuba, 0.08, "r G3 D4:2"); });
    pickup(kPickupAlloy, 0.5, [] { return Clank(0.15, 784) + Clank(0.4, 1175).At(0.08); });
    pickup(kPickupChems, 0.45, [] { return Bubbles(0.28, 620, 6) + Bell(0.22, 1976).At(0.22) * 0.5; });
    pickup(kPickupElectronics, 0.33, [] { return Play(ChipLead, 0.04, "E6 B5 G6 D6 B6:3").Crush(8000); });
    pickup(kPickupEnergycell, 0.5,
           [] { return Arc(0.18, 200).Decay(1) * 0.5 + Fm(0.42, {494, 988, 988}, 2, {3, 0}).Decay(2).At(0.06); });
    pickup(kPickupKey, 1.0, [] { return Debris(0.25, 2900, 4) * 0.5 + Play(Glockenspiel, 0.08, "r B5 E6 B6"); });
    pickup(kPickupCardKey, 0.55, [] { return Whoosh(0.12, {2500, 5000}) * 0.5 + Play(Organ, 0.08, "r A5 r A5 E6:2"); });
    // The three pops climb from 170 to 270 at even gaps of 0.12 s, like a vessel filling up.
    pickup(kPickupFuel, 0.5,
           [] { return Clank(0.15, 260) * 0.8 + Pop(170).At(0.1) + Pop(210).At(0.22) + Pop(270).At(0.34); });
    pickup(kPickupGiftBox, 1.0, [] {
        return Boing(0.25, 290) * 0.6 + Play(Marimba, 0.07, "r G5 B5 D6 G6") + Sparkle(0.65, 1568).At(0.3) * 0.4;
    });
    pickup(kPickupRocketPart, 1.3, [] {
        return Clank(0.25, 392) * 0.7 + Play(Brass, 0.11, "r G4 D5 G5+B4:6") + Sparkle(0.8, 1568).At(0.4) * 0.3;
    });
    // The bell takes over at 0.19 s, just before the 0.2 s sweep ends, and its 1175 is close to
    // the 1200 the sweep arrives at. Move one and the other should follow.
    bank.Effect(kPickupRespawn, 0.4,
                [] { return Sine(0.2, {300, 1200}).Fade(0.1, 0.02) * 0.5 + Bell(0.2, 1175).At(0.19); })
        .Gain(0.3f)
        .Intimate();
}

void AddBreakables(BankWriter& bank) {
    // The knocks come at 0, 0.14, 0.27 and 0.38 s, so the gaps shrink while the levels fall from 1
    // to 0.3, as with pieces settling on the ground.
    bank.Effect(kBreakWood, 0.55,
                [] {
                    return Crunch(0.25, 1100) + Knock(210) + Knock(340).At(0.14) * 0.6 + Knock(270).At(0.27) * 0.45 +
                           Knock(410).At(0.38) * 0.3;
                })
        .Gain(0.65f);
    bank.Effect(kBreakMetal, 0.75,
                [] { return Clank(0.45, 305) + Thump(0.12, 100) * 0.6 + Debris(0.62, 720, 6).At(0.1) * 0.6; })
        .Gain(0.65f);
    bank.Effect(kBreakGlass, 0.7, [] { return Crunch(0.15, 4200) + Debris(0.68, 3100, 14); }).Gain(0.5f);
    bank.Effect(kBreakStone, 0.8, [] { return Thump(0.22, 68) + Crunch(0.75, 620) + Rumble(0.6, 260).Decay() * 0.5; })
        .Gain(0.7f);
    bank.Effect(kCocoonBurst, 0.8, [] {
        return Pop(140) + Crunch(0.15, 900) * 0.6 + Splat(0.65, 310) + Voice(0.3, {900, 500}, "ie", 0.6).At(0.2) * 0.25;
    });
}

// A tinny tune that drowns in static as "inteference_lvl" rises.
void AddRadio(BankWriter& bank) {
    // The length argument is ignored, because the notes and the 0.125 s step decide how long the
    // tune is. A longer loop needs more notes, not just a larger number.
    const auto tune = [](double) {
        const Signal melody = Play(Organ, 0.125, "C5:2 E5 G5 E5 A5:3 G5:1 E5:4 F5:2 D5 B4 D5 C5:4 G4 C5:2");
        const Signal bass = Play(Tuba, 0.125, "C3:4 G3 C3 G3 G2 D3 C3 G2 C3");
        return (melody + bass * 0.6).Drive(2).BandPass(1300, 1);
    };
    // Unlike the tune, the static is made to the length asked for. The whine starts and ends at
    // 900, so its pitch does not jump where the loop comes round.
    const auto interference = [](double seconds) {
        return Hiss(seconds, 2400) + Crackle(seconds, 60) * 0.6 + Sine(seconds, {900, 2600, 600, 1800, 900}) * 0.12;
    };
    // Order matters in this chain: a Responds belongs to the sound named just before it. The first
    // takes the tune from 1 down to 0.15, and the one after Layer takes the static from 0.05 up to
    // 0.9.
    bank.Loop(kRadio, 4, tune)
        .DrivenBy({.Name = "inteference_lvl"})
        .Responds({1, 0.15f})
        .Layer(interference)
        .Responds({0.05f, 0.9f})
        .Intimate();
}

void AddMachinery(BankWriter& bank) {
    bank.Effect(kCheckpoint, 0.8,
                [] { return Whoosh(0.2, {800, 3500}) * 0.4 + Play(ElectricPiano, 0.08, "D5 A5 D6+F#6:5"); })
        .InTune();
    // The two beeps answer the press itself: they wait until 0.2 s, after the thump and clank are
    // over, and the second is a fifth higher than the first.
    bank.Effect(kFloorButton, 0.6,
                [] {
                    return Thump(0.15, 85) + Clank(0.12, 360) + Beep(0.12, 659).At(0.2) * 0.4 +
                           Beep(0.22, 988).At(0.33) * 0.4;
                })
        .InTune();
    // Thirteen ratchet clicks 0.08 s apart take 1.04 s, about as long as the servo's 1.05 s. The
    // clank at 1.03 s closes the movement and ends at 1.38 s, inside the 1.4 s.
    bank.Effect(
            kGateMove, 1.4,
            [] { return Servo(1.05, {85, 115, 110}) * 0.6 + Ratchet(13, 0.08, 310) * 0.4 + Clank(0.35, 185).At(1.03); })
        .Gain(0.6f);
    bank.Effect(kControlPanel, 0.9,
                [] { return Click(1600) + Play(ChipLead, 0.055, "r:2 C6:1 G5 E6 A5 D6 r G6:6") * 0.7; })
        .Gain(0.55f)
        .InTune();
    // The bells have run up to their last chord by 0.5 s, while the strings hold one chord for 10
    // steps, a full second, beneath them.
    bank.Effect(kSecretFound, 1.5,
                [] {
                    return Play(Glockenspiel, 0.1, "E5 A5 B5 C#6 G#6 E6+B6") +
                           Play(Strings, 0.1, "A4+C#5+G#5:10") * 0.35;
                })
        .InTune()
        .Flat();
    // Seven pops 0.15 s apart put the last one at 0.9 s. The bell rings at 1.08 s, as the 1.1 s
    // hiss runs out, to tell that the tank is full.
    bank.Effect(kRefuel, 1.4,
                [] {
                    return Pop(165).Repeat(7, 0.15) + Hiss(1.1, 900).Fade(0.1, 0.2) * 0.25 +
                           Bell(0.3, 1760).At(1.08) * 0.6;
                })
        .Gain(0.65f);
}

} // namespace

void AddLevelSounds(BankWriter& bank) {
    AddPickups(bank);
    AddBreakables(bank);
    AddMachinery(bank);
    AddRadio(bank);
}

} // namespace gm::sounds
