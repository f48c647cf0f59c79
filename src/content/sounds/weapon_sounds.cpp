// Guns, bombs and explosions.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

// Most guns here are a Gunshot with quieter layers that set them apart. Its second number falls
// from 210 for the minigun to 62 for the cannon, the heavier gun having the lower one.
void AddPowderGuns(BankWriter& bank) {
    // The clank ends at 0.09, within the shot's 0.17, so it adds colour without making a rapidly
    // repeated sound longer.
    bank.Effect(kGunMachineGun, 0.18, [] { return Gunshot(0.17, 135) + Clank(0.05, 1500).At(0.04) * 0.2; }).Gain(0.5f);
    bank.Effect(kGunShotgun, 0.55,
                [] { return (Gunshot(0.38, 95) + Crackle(0.25, {1500, 100}).HighPass(1800).Decay()).Room(0.2, 0.3); });
    bank.Effect(kGunCannon, 0.75,
                [] { return Gunshot(0.7, 62) + Sine(0.2, {330, 90}).Decay(2) * 0.7 + Clank(0.4, 170) * 0.25; });
    bank.Effect(kGunMinigun, 0.1, [] { return Gunshot(0.09, 210) + Saw(0.09, 620).BandPass(1900).Decay(1) * 0.2; })
        .Gain(0.4f);
    bank.Effect(kGunRocket, 0.75,
                [] {
                    return Pop(150) + Gunshot(0.12, 110) * 0.6 +
                           Noise(0.72).BandPass({700, 2600, 1700}).Decay(2).Drive(2);
                })
        .Gain(0.7f);
    // The late clank runs from 0.55 to 0.8, under the tail of the blast, which ends at 0.85.
    bank.Effect(kGunTank, 1.0,
                [] { return Gunshot(0.3, 70) + Blast(0.85, 48) * 0.8 + Clank(0.25, 390).At(0.55) * 0.2; })
        .Gain(0.95f);
    // Three steps in a row: the ratchet at once, the whoosh from 0.07 to 0.19, and the closing
    // clank from 0.21 to 0.35.
    bank.Effect(kGunReload, 0.4,
                [] {
                    return Ratchet(2, 0.04, 850) + Whoosh(0.12, {1500, 3000}).At(0.07) * 0.3 +
                           Clank(0.14, 520).At(0.21);
                })
        .Gain(0.4f);
    // The clank starts at 0.38, the very moment the servo stops, so a change to one number needs
    // the same change to the other.
    bank.Effect(kGunTurretDeploy, 0.6, [] { return Servo(0.38, {180, 400, 380}) * 0.7 + Clank(0.2, 440).At(0.38); })
        .Gain(0.5f);
}

void AddEnergyGuns(BankWriter& bank) {
    // The zap itself takes 0.2. The remaining 0.12 is room for its echoes, which follow 0.045
    // apart.
    bank.Effect(kGunLaser, 0.32, [] { return Zap(0.2, {3000, 900, 420}).Echo(0.045, 0.35); }).Gain(0.45f);
    bank.Effect(kGunAcid, 0.42,
                [] {
                    return Sine(0.13, {170, 620}).Decay(1.5) + Splat(0.3, 560).At(0.04) +
                           Hiss(0.3, 5200).Decay(2).At(0.1) * 0.25;
                })
        .Gain(0.6f);
    // The last argument of Fm falls from 3 to 0, so the tone starts harsh and metallic and ends
    // nearly pure.
    bank.Effect(kGunRailgun, 0.9, [] {
        return Gunshot(0.15, 120) + Fm(0.85, {4200, 900, 420, 300, 260}, 1.41, {3, 0}).Decay(3) * 0.7 +
               Arc(0.45, 140).Decay() * 0.5;
    });
    // Drive comes after Decay, so it distorts a signal that is already fading: the start is
    // roughest and the tail is left smoother. Swapping the two would keep the tail rough.
    bank.Effect(kGunMegablaster, 0.85,
                [] {
                    return SawStack(0.7, {880, 170, 80, 55}, 0.03).LowPass({7000, 500}, 3).Decay(2).Drive(3) +
                           Thump(0.45, 50) + Sparkle(0.6, 1800).At(0.15) * 0.12;
                })
        .Gain(0.9f);
    // The pitch and the tremolo both climb until 0.42, and the beep at 0.44 then tells that the
    // charge is complete. It ends at 0.52.
    bank.Effect(kGunReloadEnergy, 0.55,
                [] {
                    return Fm(0.42, {180, 1500}, 2, 1).Tremolo({12, 40}, 0.6).Fade(0.15, 0.03) +
                           Beep(0.08, 1760).At(0.44) * 0.6;
                })
        .Gain(0.3f);
}

// Impacts are kept to about a fifth of a second and to low gains, well under the guns that cause
// them.
void AddImpacts(BankWriter& bank) {
    bank.Effect(kImpactBullet, 0.2,
                [] { return Clank(0.08, 1150) + Sine(0.17, {3400, 1900}).Decay(3).At(0.02) * 0.25; })
        .Gain(0.3f)
        .Voices(2);
    bank.Effect(kImpactLaser, 0.18, [] { return Hiss(0.17, 4200).Decay() + Zap(0.07, {1500, 500}) * 0.6; })
        .Gain(0.3f)
        .Voices(2);
    bank.Effect(kImpactAlienLaser, 0.22, [] { return Splat(0.2, 800) + Zap(0.1, {300, 800}) * 0.5; })
        .Gain(0.35f)
        .Voices(2);
}

void AddBombs(BankWriter& bank) {
    bank.Effect(kBombPlace, 0.3, [] { return Knock(230) + Fm(0.25, {440, 660}, 2, 1).Decay().At(0.04) * 0.4; })
        .Gain(0.45f);
    bank.Loop(kBombFuse, 1,
              [](double seconds) { return Hiss(seconds, 5500) * 0.5 + Crackle(seconds, 130).HighPass(2500); })
        .Gain(0.2f)
        .Intimate();
    bank.Effect(kBombBeep, 0.1, [] { return Beep(0.08, 1865); }).Gain(0.3f).InTune();
    bank.Loop(kBombRocketFlight, 1,
              [](double seconds) { return Flames(seconds, 2200) + Sine(seconds, Warble(1300, 6, 0.02)) * 0.1; });
    // A pair of clanks ends at 0.095, before the next starts at 0.125. Eight such periods fill the
    // one-second loop, and the ninth pair starts right at its end.
    bank.Loop(kBombSpiderWalk, 1,
              [](double seconds) {
                  return (Clank(0.04, 1700) + Clank(0.04, 2150).At(0.055)).Repeat(9, 0.125) +
                         Saw(seconds, Warble(420, 8, 0.1)).BandPass(1500) * 0.08;
              })
        .Gain(0.3f)
        .Intimate();
    // The pops come 0.08 apart and climb from 330 to 700, so the ear can count four pieces flying
    // off. The last starts at 0.32, which leaves it 0.18.
    bank.Effect(kBombClusterSplit, 0.5, [] {
        return Gunshot(0.22, 120) + Pop(330).At(0.08) + Pop(440).At(0.16) + Pop(550).At(0.24) + Pop(700).At(0.32);
    });
    // The whistles overlap: each lasts 0.35 and they start at 0, 0.08 and 0.16, the last ending at
    // 0.51.
    bank.Effect(kBombShrapnel, 0.55,
                [] { return Debris(0.3, 2000, 6) * 0.6 + Sine(0.35, {3800, 1500}).Decay(2).Repeat(3, 0.08) * 0.4; })
        .Gain(0.5f);
    // Two saws at 55 and 58 beat against each other three times a second, six times in the loop.
    // The noise's band starts and ends at 500, so its sweep has no jump at the seam.
    bank.Loop(kBombBlackHole, 2,
              [](double seconds) {
                  return (Saw(seconds, 55) + Saw(seconds, 58)).LowPass(420, 4).Tremolo(5, 0.6) +
                         Noise(seconds).BandPass({500, 1400, 500}, 6) * 0.7;
              })
        .Gain(0.7f);
    bank.Effect(kBombWhistle, 0.8, [] { return Sine(0.8, {2300, 1700, 900}).Fade(0.1, 0.1); }).Gain(0.25f);
}

void AddPowderExplosions(BankWriter& bank) {
    bank.Effect(kExplosionCherry, 0.85, [] { return Pop(210) * 0.7 + Blast(0.8, 78); }).Gain(1);
    // The gunshot is the crack and the blast the body: the blast starts at 0.07, before the crack
    // ends at 0.12, and is over at 1.32.
    bank.Effect(kExplosionDynamite, 1.35,
                [] { return Gunshot(0.12, 140) * 0.8 + Blast(1.25, 56).At(0.07) + Crunch(0.7, 700).At(0.2) * 0.3; })
        .Gain(1);
    bank.Effect(kExplosionSmall, 0.45, [] { return Blast(0.45, 125); }).Gain(0.65f);
    bank.Effect(kExplosionMedium, 1.0, [] { return Blast(0.9, 68) + Debris(0.7, 1000, 6).At(0.2) * 0.22; }).Gain(0.95f);
    // The second, higher blast at 0.12 thickens the start, and the debris from 0.4 to 1.7 stays
    // within the main blast's 1.8.
    bank.Effect(kExplosionBig, 1.9,
                [] { return Blast(1.8, 42) + Blast(0.6, 90).At(0.12) * 0.5 + Debris(1.3, 450, 10).At(0.4) * 0.2; })
        .Gain(1)
        .Prominent();
    // The blast takes only 0.4 of the 1.0. The rest is for the echoes, the first of which ends at
    // 0.56.
    bank.Effect(kExplosionAerial, 1.0, [] { return Blast(0.4, 105).Echo(0.16, 0.35); });
    // Level is set before At, so it applies to the crackle alone. The crackle runs from 0.2 to
    // 1.15.
    bank.Effect(kExplosionFirework, 1.2, [] {
        return Gunshot(0.3, 115) + Crackle(0.95, {40, 160, 20}).HighPass(2000).Fade(0, 0.4).Level(0.7).At(0.2) +
               Sparkle(0.7, 2400).At(0.1) * 0.15;
    });
    bank.Effect(kExplosionBlazing, 1.4,
                [] { return Thump(0.4, 52) + Whoosh(0.5, {180, 1500, 500}) + Flames(1.35, 900).Decay(2).Drive(2); })
        .Gain(0.95f);
    // Two blasts, the higher first and the deeper at 0.28, then flames from 0.55 to 2.15, just
    // inside the 2.2.
    bank.Effect(kExplosionStation, 2.2,
                [] {
                    return Clank(0.7, 140) * 0.6 + Blast(0.7, 75) + Blast(1.7, 45).At(0.28) +
                           Flames(1.6, 800).Fade(0.3, 1).At(0.55) * 0.4;
                })
        .Gain(1)
        .Prominent();
}

void AddStrangeExplosions(BankWriter& bank) {
    bank.Effect(kExplosionFlash, 0.8,
                [] { return Gunshot(0.3, 170) + Fm(0.78, {2600, 2900}, 1.5, {2, 0}).Decay(3) * 0.25; });
    bank.Effect(kExplosionBlackHole, 1.7,
                [] {
                    // A blast is loudest early and fades, so played backwards it swells and stops
                    // at its peak, like something sucked in.
                    const Signal implosion = Blast(0.35, 90).Reversed() * 0.7;
                    // The outward blast waits until 0.37, a gap of 0.02 after the implosion's
                    // 0.35. If the implosion's length changes, this start must move with it. The
                    // Fm layer ends at 1.67.
                    return implosion + (Blast(1.2, 40) + Fm(1.3, {420, 70, 35}, 0.5, {6, 1}).Decay(2)).At(0.37);
                })
        .Gain(1)
        .Prominent();
    bank.Effect(kExplosionShock, 0.65, [] { return Arc(0.62, 120).Decay(2) + Zap(0.2, {2400, 150}) * 0.7; })
        .Gain(0.6f)
        .Voices(2);
    // The hiss and the bubbles start at different times but both end at 1.05, so the sizzle stops
    // as one.
    bank.Effect(kExplosionAcid, 1.1, [] {
        return Thump(0.25, 70) + Splat(0.5, 380) + Hiss(0.95, 4800).Decay(2).At(0.1) * 0.3 +
               Bubbles(0.8, 600, 11).At(0.25) * 0.35;
    });
    bank.Effect(kExplosionAlien, 0.9, [] {
        return Blast(0.55, 85) + Splat(0.55, 290) * 0.9 + Fm(0.8, Warble({900, 130}, 21, 0.15), 2, 1).Decay(3) * 0.35;
    });
}

} // namespace

// All six groups write to the same bank, and no key appears in two of them.
void AddWeaponSounds(BankWriter& bank) {
    AddPowderGuns(bank);
    AddEnergyGuns(bank);
    AddImpacts(bank);
    AddBombs(bank);
    AddPowderExplosions(bank);
    AddStrangeExplosions(bank);
}

} // namespace gm::sounds
