// The traps of the levels.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

// Layers are summed with +, and At shifts a layer's start, so a layer's end is its start plus its
// length. That end has to stay inside the length given to Effect, as the layers here do.
void AddForceTraps(BankWriter& bank) {
    // Both the tremolo and the warble run at 6 a second, a whole number of turns in the one-second
    // loop, so neither is caught halfway at the seam.
    bank.Loop(kTrapMagnet, 1,
              [](double seconds) {
                  return Fm(seconds, 60, 2, 4).Tremolo(6, 0.7) + Sine(seconds, Warble(480, 6, 0.06)) * 0.15;
              })
        .Intimate();
    // The noise's Shape ends on 0 at 1.35, just before the effect's 1.4, so the jet dies away
    // rather than being cut.
    bank.Effect(kTrapGeyser, 1.4,
                [] {
                    return Thump(0.25, 65) * 0.7 +
                           Noise(1.35).BandPass({600, 3200, 2400}, 0.9).Shape({0.4, 1, 0.7, 0.3, 0}) +
                           Bubbles(1.2, 450, 14) * 0.4;
                })
        .Gain(0.6f)
        .Intimate();
    bank.Loop(kTrapGeyserBubble, 2,
              [](double seconds) { return Bubbles(seconds, 240, 22) + Rumble(seconds, 160) * 0.2; })
        .Gain(0.3f)
        .Intimate();
    bank.Effect(kTrapTrampoline, 0.7, [] { return Thump(0.12, 90) * 0.6 + Boing(0.68, 175); });
    bank.Effect(kTrapSpeedPad, 0.6,
                [] { return Play(ChipLead, 0.035, "C5 G5 C6 G6") * 0.5 + Whoosh(0.58, {700, 5500}); });
    // The three thumps start at 0.3, 0.53 and 0.76, and the last ends at 1.01. The rumble and the
    // debris both run out at 1.4, inside the 1.5.
    bank.Effect(kTrapDropDown, 1.5, [] {
        return Crunch(0.3, 900) + Rumble(1.4, 240).Decay(2) + Thump(0.25, 62).Repeat(3, 0.23).At(0.3) * 0.6 +
               Debris(1.1, 330, 10).At(0.3) * 0.5;
    });
}

void AddDamageTraps(BankWriter& bank) {
    // A pair of beeps takes 0.22, and the repeat comes after 0.24, so the gap between pairs is the
    // same 0.02 as within one. The second pair ends at 0.46.
    bank.Effect(kTrapWarning, 0.5, [] { return (Beep(0.1, 740) + Beep(0.1, 587).At(0.12)).Repeat(2, 0.24); })
        .Gain(0.35f)
        .InTune()
        .Intimate();
    // The order of calls matters: the Responds before Layer goes with the saw, the one after it
    // with the grind. The grind's range starts at 0, while the saw's start at 0.5 and 1, so the
    // blade is there even when nothing is cut.
    bank.Loop(kTrapSaw, 1,
              [](double seconds) {
                  return Saw(seconds, Warble(220, 3, 0.02)).BandPass(1300, 2) +
                         Hiss(seconds, 2600).Tremolo(11, 0.6) * 0.8;
              })
        .DrivenBy(Cutting())
        .Responds({0.5f, 0.7f}, {1, 0.8f})
        .Layer([](double seconds) { return Grind(seconds, 1020); })
        .Responds({0, 1})
        .Gain(0.65f)
        .Intimate();
    bank.Effect(kTrapFireGeyser, 1.5,
                [] { return Thump(0.3, 55) * 0.7 + Flames(1.48, 1150).Shape({0.5, 1, 0.9, 0.7, 0}).Drive(2); })
        .Gain(0.6f)
        .Intimate();
    bank.Effect(kTrapWreckingBall, 1.2, [] { return Thump(0.35, 52) + Clank(1.15, 128) + Crunch(0.3, 1000) * 0.6; })
        .Gain(1);
    bank.Effect(kTrapWreckingSwing, 0.9, [] { return Whoosh(0.9, {140, 520, 160}) + Ratchet(5, 0.09, 1300) * 0.15; })
        .Gain(0.5f)
        .Intimate();
    // A tremolo of 2.5 a second makes five whole turns in the two-second loop. At a length of 1 it
    // would stop halfway through one.
    bank.Loop(kTrapWater, 2,
              [](double seconds) { return Hiss(seconds, 1300).Tremolo(2.5, 0.6) + Bubbles(seconds, 620, 26) * 0.5; });
    bank.Effect(kTrapSplash, 0.8,
                [] {
                    return Sine(0.12, {140, 420}).Decay(2) + Noise(0.7).BandPass({1200, 3800}, 0.8).Decay(3) +
                           Bubbles(0.6, 900, 9).At(0.18) * 0.35;
                })
        .Gain(0.65f);
    // The clank begins at 0.04, while the whoosh still runs to 0.08, so the two blend into one
    // stab.
    bank.Effect(kTrapSpikeOut, 0.45,
                [] { return Whoosh(0.08, {2000, 7000}) + (Clank(0.4, 1750) * 0.6 + Thump(0.1, 120)).At(0.04); })
        .Gain(0.7f)
        .Intimate();
    bank.Effect(kTrapSpikeIn, 0.4, [] { return Whoosh(0.26, {4200, 1100}) * 0.7 + Knock(280).At(0.24); })
        .Gain(0.4f)
        .Intimate();
}

void AddCrushers(BankWriter& bank) {
    // The clank and thump land at 0.52, just before the servo stops at 0.55, which leaves no hole
    // between motion and impact. They are over by 0.97.
    bank.Effect(kTrapPressClose, 1.0,
                [] {
                    return Servo(0.55, {70, 130}) * 0.7 + Hiss(0.4, 3000).Decay(2) * 0.5 +
                           (Clank(0.45, 150) + Thump(0.3, 55)).At(0.52);
                })
        .Intimate();
    bank.Effect(kTrapPressOpen, 0.9, [] { return Hiss(0.6, 4200).Decay(2) + Servo(0.7, {140, 75}).At(0.1) * 0.6; })
        .Gain(0.5f)
        .Intimate();
    // Each crunch lasts 0.45 but the next starts after 0.38, so they overlap into one long
    // crushing. The third ends at 1.21.
    bank.Effect(kTrapPressSqueeze, 1.3, [] {
        return Fm(1.2, Warble({190, 120, 150, 85}, 23, 0.05), 2.7, 4).Fade(0.05, 0.4) * 0.5 +
               Crunch(0.45, 1100).Repeat(3, 0.38);
    });
    bank.Effect(kTrapJawSnap, 0.6, [] {
        return Whoosh(0.12, {400, 2200}) * 0.6 + (Clank(0.48, 255) + Clank(0.2, 690) * 0.6 + Thump(0.2, 70)).At(0.09);
    });
    bank.Effect(kTrapJawOpen, 0.75,
                [] { return Ratchet(10, 0.065, 420) + Fm(0.65, {260, 380}, 3.1, 2).Fade(0.1, 0.2) * 0.15; })
        .Gain(0.4f)
        .Intimate();
}

} // namespace

// Each sound key is added in just one of the three groups, so a new trap belongs in one of them
// only.
void AddTrapSounds(BankWriter& bank) {
    AddForceTraps(bank);
    AddDamageTraps(bank);
    AddCrushers(bank);
}

} // namespace gm::sounds
