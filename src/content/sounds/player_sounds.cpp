// The player's car: engines, jaws, turbo and knocks.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

// An idle that climbs with the car's speed, and a rasp that joins it at full throttle.
void AddEngine(BankWriter& bank, Path path, double firingRate, double brightness, LoopRecipe rasp) {
    // Sets the top of the "speed" parameter, and so the speed at which both layers reach the upper
    // end of their responses. A lower value makes the engine scream sooner.
    constexpr float kTopSpeed = 20;
    // Shared by idle and rasp so that their pitch climbs together. An engine firing at 62 runs
    // from about 53 at a standstill to about 143 at top speed.
    constexpr SoundResponse kRevs = {0.85f, 2.3f};
    // Captures copies, so the recipe still works if the bank runs it after this function has
    // returned.
    const auto idle = [=](double seconds) { return Motor(seconds, Warble(firingRate, 7, 0.03), brightness); };
    bank.Loop(path, 2, idle)
        .DrivenBy({.Name = "speed", .Max = kTopSpeed, .SeekSpeed = 30, .FollowsSpeed = true})
        .Responds({0.6f, 0.9f}, kRevs)
        .Layer(std::move(rasp))
        .Responds({0.05f, 0.5f}, kRevs)
        .Gain(0.28f)
        .Prominent();
}

void AddEngines(BankWriter& bank) {
    // The rasp is tied to the firing rate: it is chopped at half of it, 31 for 62 here, 23 for 46
    // and 17 for 34 below. Change the two numbers together, or the layers will beat against each
    // other.
    AddEngine(bank, kEngineLight, 62, 800,
              [](double seconds) { return Square(seconds, 124, 0.2).BandPass(900).Chop(31, 2); });
    AddEngine(bank, kEngineMuscle, 46, 620, [](double seconds) { return Hiss(seconds, 600).Chop(23).Drive(3); });
    AddEngine(bank, kEngineHeavy, 34, 480,
              [](double seconds) { return Hiss(seconds, 1100).Chop(17, 7) + Sine(seconds, 780) * 0.04; });
    // Seven clanks a second for the tracks. The cast rounds down, so one is added to reach the end
    // of the loop: 2 s gives 14 + 1 = 15 clanks, and 1.5 s would give 10 + 1 = 11, the last at
    // 1.43 s.
    AddEngine(bank, kEngineTracked, 38, 420,
              [](double seconds) { return Clank(0.12, 340).Repeat(static_cast<int>(seconds * 7) + 1, 1.0 / 7); });
}

// One number tunes the whole bite, since each part is a fixed share of it: 430 gives a clank at
// 430, a knock at 344 and a thump at 86. Lower values make bigger jaws.
Signal JawsSnap(double hertz) {
    return Clank(0.12, hertz) * 0.7 + Knock(hertz * 0.8) + Thump(0.2, hertz / 5);
}

void AddJaws(BankWriter& bank) {
    // The whoosh leads by 0.05 s, so the jaws are heard closing before they meet.
    bank.Effect(kBite, 0.38,
                [] { return Whoosh(0.07, {700, 2500}) * 0.4 + (JawsSnap(430) + Crunch(0.3, 1700)).Drive(2).At(0.05); })
        .Gain(0.9f)
        .Voices(2);
    bank.Loop(kBiteChew, 1,
              [](double seconds) {
                  // Two bites 0.25 s apart, the second pitched higher, so that chewing does not
                  // sound like one sample repeated.
                  const Signal chomps =
                      JawsSnap(380) + Crunch(0.2, 1500) + (JawsSnap(470) + Crunch(0.22, 2000)).At(0.25);
                  // The pair comes back every 0.5 s, which keeps the bites 0.25 s apart
                  // throughout. The third pair starts at 1 s and carries the beat across the end
                  // of the loop.
                  return chomps.Repeat(3, 0.5) + Grind(seconds, 900) * 0.2;
              })
        .Gain(0.65f);
    bank.Effect(kTurboBite, 0.9,
                [] {
                    return (JawsSnap(270) + Crunch(0.45, 1200) + Blast(0.5, 60) * 0.8).Drive(2.5) +
                           Debris(0.7, 800, 7).At(0.15) * 0.4;
                })
        .Gain(1)
        .Prominent();
}

void AddTurbo(BankWriter& bank) {
    // The rising tone swells from nothing and dies away again, so it neither clicks in over the
    // bang nor breaks off.
    bank.Effect(kTurboStart, 0.7,
                [] {
                    return Gunshot(0.2, 85) * 0.8 + Whoosh(0.7, {300, 2200, 3800}) +
                           Sine(0.6, {500, 2400}).Shape({0, 0.2, 0});
                })
        .Voices(1);
    bank.Loop(kTurboLoop, 2,
              [](double seconds) {
                  return Flames(seconds, 1300) + Hiss(seconds, 3200) * 0.3 +
                         Sine(seconds, Warble(1900, 9, 0.01)) * 0.04;
              })
        .Gain(0.5f);
    // Pitch and chop fall together, 70 to 30 and 14 to 6, as in an engine that runs dry.
    bank.Effect(kTurboEmpty, 0.55,
                [] { return Hiss(0.5, 2600).Decay(2) * 0.5 + Motor(0.5, {70, 30}, 700).Chop({14, 6}).Fade(0, 0.1); })
        .Gain(0.5f)
        .Voices(1);
}

void AddKnocks(BankWriter& bank) {
    bank.Effect(kPlayerHit, 0.35, [] { return Thump(0.2, 80) + Clank(0.3, 215) * 0.8 + Crunch(0.14, 1300) * 0.6; })
        .Gain(0.7f)
        .Voices(2);
    bank.Effect(kPlayerHurt, 0.35, [] { return Clank(0.15, 560) * 0.6 + Growl(0.28, {240, 150}, "ao", 1).At(0.03); })
        .Gain(0.6f)
        .Voices(1);
    bank.Effect(kLand, 0.45,
                [] { return Thump(0.25, 60) + Boing(0.35, 110).At(0.04) * 0.35 + Debris(0.25, 600, 3) * 0.25; })
        .Gain(0.6f)
        .Voices(2);
    bank.Effect(
            kSkid, 0.55,
            [] {
                return (Fm(0.55, Warble({1050, 1180, 900}, 27, 0.03), 1, 1.2) * 0.6 + Hiss(0.55, 1800)).Fade(0.04, 0.3);
            })
        .Gain(0.3f)
        .Voices(1);
    // Also used by sound_objects.cpp for two pooled fire effects, so a change here is heard on
    // more than the player's car.
    bank.Loop(kBurning, 2, [](double seconds) { return Flames(seconds, 550); }).Intimate();
    bank.Loop(kShocked, 1, [](double seconds) { return Arc(seconds, 100); }).Gain(0.3f).Intimate();
}

void AddMoments(BankWriter& bank) {
    // The revs swing up and down, 35 to 120 to 75 to 165, as if the throttle were blipped twice
    // before the engine settles.
    bank.Effect(kPlayerStartup, 1.3,
                [] {
                    return Motor(1.25, {35, 120, 75, 165, 150, 90}, 1600).Fade(0.02, 0.5) +
                           Growl(0.9, {85, 135, 80}, "oaa").At(0.2);
                })
        .Prominent();
    // A short growl ends at 0.25 s and the long one follows at 0.3 s. AddPlayerVoice puts this on
    // the same event as the win jingle, so the two are heard together.
    bank.Effect(kPlayerWin, 1.3,
                [] {
                    return Growl(0.25, {130, 170}, "ia", 1.1) + Growl(0.9, {150, 260, 240, 170}, "uau", 1.1).At(0.3) +
                           Motor(1.1, {60, 170, 70}, 1400).Fade(0.1, 0.5) * 0.5;
                })
        .Prominent();
    // The boing waits until 1.35 s, when the blast and the voice are over and only the last debris
    // is falling. It ends at 1.85 s, so the 1.9 s leaves little room to move it later.
    bank.Effect(kPlayerDeath, 1.9,
                [] {
                    return Blast(1.2, 52) + Debris(1.2, 520, 11).At(0.2) * 0.45 +
                           Voice(1, Warble({330, 240, 90}, 8, 0.05), "aou").At(0.15) * 0.5 +
                           Boing(0.5, 190).At(1.35) * 0.25;
                })
        .Gain(1)
        .Prominent();
    bank.Effect(kBombDeploy, 0.35, [] {
        return Click(1400) * 0.6 + Sine(0.16, {420, 130}).Decay(2).At(0.02) + Clank(0.16, 330).At(0.17) * 0.5;
    });
    // Two clanks 0.09 s apart are done by 0.14 s, and the low beep follows at 0.17 s as the
    // refusal.
    bank.Effect(kBombDenied, 0.32, [] { return Clank(0.05, 1250).Repeat(2, 0.09) + Beep(0.13, 123).At(0.17) * 0.5; })
        .Gain(0.55f)
        .Voices(1);
}

} // namespace

void AddPlayerSounds(BankWriter& bank) {
    AddEngines(bank);
    AddJaws(bank);
    AddTurbo(bank);
    AddKnocks(bank);
    AddMoments(bank);
}

} // namespace gm::sounds
