// Drones, gadgets and rams.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

// A quiet whirr that labours, under a loud grind, while the tool cuts.
void AddCutter(BankWriter& bank, Path path, LoopRecipe whirr, double grindHertz) {
    // The first Responds shapes the whirr and the second the grind layer added before it, so the
    // order of the calls matters. As the cutting goes from 0 to 1, the whirr grows from 0.12 to
    // 0.6 while its pitch sinks to 0.85, and the grind comes up from nothing. `grindHertz` is
    // captured by value, so the recipe can outlive this call.
    bank.Loop(path, 1, std::move(whirr))
        .DrivenBy(Cutting())
        .Responds({0.12f, 0.6f}, {1, 0.85f})
        .Layer([=](double seconds) { return Grind(seconds, grindHertz); })
        .Responds({0, 1})
        .Gain(0.5f);
}

void AddDrones(BankWriter& bank) {
    bank.Effect(kDroneDeploy, 0.7,
                [] { return Servo(0.45, {120, 520}) * 0.6 + Beep(0.06, 1319).At(0.46) + Beep(0.12, 1760).At(0.54); })
        .Gain(0.4f);
    // Two saws 5 hertz apart beat five times a second, which keeps the rotor from sounding like
    // one steady tone.
    bank.Loop(kDroneRotor, 1,
              [](double seconds) { return (Saw(seconds, 188) + Saw(seconds, 193)).LowPass(1500).Tremolo(47, 0.5); })
        .Gain(0.07f)
        .Intimate();
    bank.Loop(kDroneHover, 1, [](double seconds) { return Fm(seconds, Warble(392, 7, 0.05), 0.5, 1); })
        .Gain(0.07f)
        .Intimate();
    bank.Effect(kDroneGunner, 0.13, [] { return Gunshot(0.11, 240) + Pop(700) * 0.4; }).Gain(0.35f);
    // The second shot, a little lower, starts at 0.07 while the first still sounds, so the pair is
    // heard as one burst.
    bank.Effect(kDroneGunship, 0.26, [] { return Gunshot(0.15, 160) + Gunshot(0.17, 145).At(0.07); }).Gain(0.42f);
    bank.Effect(kDroneUfoShot, 0.22, [] { return Fm(0.21, {2100, 600}, 0.5, {3, 0.5}).Decay(3); }).Gain(0.35f);
    bank.Effect(kDroneSwarmShot, 0.09, [] { return Zap(0.08, {3600, 1500}); }).Gain(0.22f);
    bank.Effect(kDroneBomberDrop, 0.55,
                [] { return Clank(0.08, 760) + Sine(0.48, {1800, 800}).Fade(0.05, 0.2).At(0.05) * 0.35; })
        .Gain(0.4f);
    AddCutter(bank, kDroneSaw, [](double seconds) { return Saw(seconds, Warble(540, 6, 0.01)).BandPass(2200); }, 1900);
    // Two blades at 430 and 457 hertz beat 27 times a second, a roughness that the single saw
    // above doesn't have.
    AddCutter(
        bank, kDroneTwinSaw, [](double seconds) { return (Saw(seconds, 430) + Saw(seconds, 457)).BandPass(1800); },
        1520);
    bank.Effect(kDronePolymorph, 1.0,
                [] {
                    // The sparkle enters at 0.55, where the warble of 0.7 begins its fade of 0.15,
                    // and ends with the effect at 1.
                    return Fm(0.7, Warble({220, 900, 300, 1400}, 14, 0.2), 1.5, {0.5, 4, 1}).Fade(0.05, 0.15) +
                           Sparkle(0.45, 1976).At(0.55) * 0.6;
                })
        .Gain(0.5f);
}

void AddGadgets(BankWriter& bank) {
    bank.Effect(kGadgetMedikit, 0.9,
                [] { return Bubbles(0.35, 700, 5) * 0.5 + Play(ElectricPiano, 0.09, "E5 G#5 B5:5").At(0.1); })
        .Gain(0.5f)
        .InTune();
    // The tremolo quickens from 14 to 30 as the pitch climbs, so the magnet seems to gather force.
    bank.Effect(kGadgetMagnet, 0.45,
                [] { return Fm(0.45, {110, 260}, 2, {1, 3}).Tremolo({14, 30}, 0.8).Fade(0.05, 0.2); })
        .Gain(0.3f)
        .Voices(1);
    bank.Effect(kGadgetTurboEnforcer, 0.45,
                [] { return Hiss(0.2, 3000).Decay(2) * 0.6 + Triangle(0.3, {330, 990}).Fade(0.03, 0.12).At(0.1); })
        .Gain(0.3f);
    // Five clicks of 0.05 take 0.25, then come the pop at 0.28 and the bell at 0.34, which ends at
    // 0.79 of 0.8.
    bank.Effect(kGadgetBombReplicator, 0.8,
                [] { return Ratchet(5, 0.05, 620) * 0.6 + Pop(280).At(0.28) + Bell(0.45, 1480).At(0.34) * 0.7; })
        .Gain(0.5f);
    // Pitch and filter both rise here and both fall in kGadgetShieldDown, so the two are heard as
    // opposites.
    bank.Effect(kGadgetShieldUp, 0.7,
                [] { return SawStack(0.68, {110, 330, 440}).LowPass({300, 3200}, 4).Fade(0.1, 0.3); })
        .Gain(0.5f);
    bank.Effect(kGadgetShieldHit, 0.35,
                [] { return Fm(0.34, {620, 470}, 1.73, {4, 0}).Decay() + Thump(0.1, 130) * 0.5; })
        .Gain(0.5f)
        .Voices(2);
    bank.Effect(kGadgetShieldDown, 0.8,
                [] {
                    return Debris(0.45, 2600, 8) * 0.6 +
                           SawStack(0.75, {440, 220, 60}).LowPass({3000, 250}, 4).Decay(1.5).Level(1);
                })
        .Gain(0.6f);
    bank.Effect(kGadgetSpeedBooster, 0.6,
                [] { return Motor(0.55, {110, 210, 330}, 2600).Fade(0.03, 0.25) + Whoosh(0.55, {1200, 5200}) * 0.7; })
        .Gain(0.5f);
}

void AddRams(BankWriter& bank) {
    // The hiss belongs to the whirr, so it is heard, faintly, even when nothing is being cut.
    AddCutter(
        bank, kRamSaw,
        [](double seconds) { return Saw(seconds, Warble(310, 5, 0.015)).BandPass(1500) + Hiss(seconds, 3500) * 0.3; },
        1250);
    AddCutter(bank, kRamDrill, [](double seconds) { return Motor(seconds, 148, 1700).Chop(24, 1.5); }, 640);
    bank.Effect(kRamShovel, 0.5,
                [] { return Clank(0.48, 290) + Thump(0.15, 85) * 0.7 + Grind(0.25, 800).Decay(2) * 0.3; })
        .Gain(0.7f);
    bank.Effect(kRamPusher, 0.65, [] {
        return Thump(0.2, 75) + Noise(0.08).BandPass(1100).Decay().Level(1) + Boing(0.55, 150).At(0.06) * 0.6;
    });
    // The arc has no fade-in, so it strikes at full force at 0.05, then dies away over its last
    // 0.25.
    bank.Effect(kRamShocker, 0.6,
                [] { return Zap(0.12, {300, 2600}) * 0.6 + Arc(0.52, 170).Chop(16, 2).Fade(0, 0.25).At(0.05); })
        .Gain(0.65f);
    bank.Effect(kRamFlamer, 0.9,
                [] {
                    return Click(1900) * 0.5 + Flames(0.85, 1500).Shape({0.3, 1, 0.8, 0.4, 0}) +
                           Whoosh(0.3, {300, 1400}) * 0.6;
                })
        .Gain(0.65f);
    bank.Effect(kRamDragonbreathe, 1.2, [] {
        return Flames(1.15, 1000).Shape({0.3, 1, 0.9, 0.5, 0}) + Growl(1, {95, 150, 75}, "aao", 1.2) * 0.55;
    });
    bank.Effect(kRamBomber, 0.9,
                [] { return Clank(0.1, 640) * 0.7 + Blast(0.8, 64).At(0.04) + Whoosh(0.4, {2500, 400}) * 0.4; })
        .Gain(1);
    // The servo runs for 0.3, and the two clicks that lock it follow right at its end.
    bank.Effect(kRamRecharge, 0.5, [] { return Servo(0.3, {260, 700}) * 0.6 + Ratchet(2, 0.06, 1000).At(0.3); })
        .Gain(0.35f);
}

} // namespace

void AddEquipmentSounds(BankWriter& bank) {
    AddDrones(bank);
    AddGadgets(bank);
    AddRams(bank);
}

} // namespace gm::sounds
