// Aircraft, and the acting and camera work of the cinematics.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

// Serves both the launch and the loop in flight, so its length is a parameter. Drive works on the
// sum, so rumble, flames and crackle are roughened together and not one by one.
Signal RocketRoar(double seconds) {
    return (Rumble(seconds, 220) + Flames(seconds, 1400) * 0.8 + Crackle(seconds, 220).LowPass(2500) * 0.5).Drive(2);
}

// The second argument is a sound's length in seconds, and its parts are timed to end within it:
// the servo of the helicopter's grab starts at 0.25 and runs for 0.6, so it is over at 0.85 of
// 0.9.
void AddAircraft(BankWriter& bank) {
    bank.Loop(kHelicopter, 2,
              [](double seconds) {
                  return (Noise(seconds).LowPass(650) + Saw(seconds, 66).LowPass(400) * 0.6).Chop(11, 5) +
                         Saw(seconds, 1240).LowPass(3000) * 0.025;
              })
        .Gain(0.55f);
    bank.Effect(kHelicopterGrab, 0.9,
                [] { return Clank(0.3, 235) + Thump(0.2, 75) + Servo(0.6, {150, 290}).At(0.25) * 0.5; })
        .Prominent();
    bank.Loop(kSaucer, 2,
              [](double seconds) {
                  return Fm(seconds, Warble(520, 6, 0.13), 1, 0.7) * 0.5 + Fm(seconds, 87, 2, 1.5).Tremolo(3, 0.6);
              })
        .Prominent();
    bank.Loop(kSaucerBeam, 2,
              [](double seconds) {
                  // The chirps have a fixed count, while the hum follows `seconds`: nine of them,
                  // 0.25 apart, start from 0 to 2, so a longer loop needs more.
                  return Fm(0.5, {330, 1320}, 1.5, 1).Fade(0.2, 0.2).Repeat(9, 0.25) +
                         Saw(seconds, 110).LowPass(700, 3).Tremolo(16, 0.6) * 0.6;
              })
        .Prominent();
    bank.Effect(kSaucerFlyBy, 1.6,
                [] {
                    return Fm(1.6, Warble({900, 860, 420, 330}, 11, 0.1), 1, 1).Shape({0, 0.5, 1, 0.3, 0}) +
                           Whoosh(1.6, {900, 2400, 400});
                })
        .Prominent();
    bank.Effect(kSaucerCrash, 2.8,
                [] {
                    const Signal dive =
                        Fm(1.2, Warble({1300, 700, 180}, 9, 0.15), 1, 2).Chop({8, 20}, 1.5).Fade(0.1, 0.05) * 0.5;
                    // The crash starts at 1.15, where the dive of 1.2 begins its fade of 0.05, so
                    // no gap opens between them. The blast ends at 1.15 + 1.6 = 2.75 of 2.8.
                    return dive + (Blast(1.6, 44) + Debris(1.3, 560, 12).At(0.2) * 0.35).At(1.15);
                })
        .Gain(1)
        .Prominent();
    bank.Effect(kRocketLaunch, 3.6,
                [] {
                    // The hiss leads, the blast comes at 0.45 and the roar at 0.5, whose 3.1
                    // seconds then end right at 3.6. A longer roar needs a longer effect.
                    return Hiss(0.7, 3500).Fade(0.2, 0.3) * 0.3 + Blast(1.2, 45).At(0.45) +
                           RocketRoar(3.1).Shape({0.5, 1, 0.9, 0.5, 0}).At(0.5);
                })
        .Gain(1)
        .Prominent();
    bank.Loop(kRocketFlight, 2, RocketRoar).Gain(0.6f).Prominent();
}

void AddStagecraft(BankWriter& bank) {
    bank.Effect(kCameraWhoosh, 0.6, [] { return Whoosh(0.6, {250, 1800, 500}); }).Gain(0.5f).Flat();
    bank.Effect(kSlowMotion, 1.1,
                [] {
                    return SawStack(1.1, {260, 90, 45}).LowPass({2200, 180}, 3).Fade(0.05, 0.6) +
                           Whoosh(1, {2500, 200}) * 0.6;
                })
        .Gain(0.5f)
        .Flat();
    bank.Effect(
            kHeavyLanding, 1.2,
            [] { return Thump(0.6, 44) + Rumble(1.15, 200).Decay(3) + Clank(0.5, 120) * 0.5 + Crunch(0.6, 750) * 0.5; })
        .Gain(1)
        .Prominent();
    bank.Effect(kQuake, 2.2,
                [] { return (Rumble(2.2, 150).Tremolo(9, 0.5) + Crackle(2.2, 45).LowPass(900) * 0.7).Fade(0.4, 0.9); })
        .Flat();
    bank.Effect(kCageBreak, 1.3,
                [] {
                    // The cage strains for 0.35 and gives way at 0.33, as the fade of 0.02 begins.
                    return Fm(0.35, {210, 330}, 2.7, 4).Fade(0.1, 0.02) * 0.4 +
                           (Clank(0.8, 275) + Crunch(0.25, 1600) + Debris(0.95, 610, 10) * 0.7).At(0.33);
                })
        .Prominent();
}

void AddActing(BankWriter& bank) {
    bank.Effect(kAlienLaugh, 1.3,
                [] {
                    // Five titters, 0.15 apart, end at 4 * 0.15 + 0.11 = 0.71, and the long one
                    // follows at 0.76.
                    const Signal titters = Voice(0.11, {430, 350}, "ea", 0.75).Repeat(5, 0.15) +
                                           Voice(0.45, Warble({480, 260}, 12, 0.08), "eaa", 0.75).At(0.76);
                    return titters + titters.Ring(55) * 0.6;
                })
        .Gain(0.7f)
        .Prominent();
    bank.Effect(kSurprise, 0.5,
                [] { return Voice(0.3, {190, 230, 470}, "uoa", 0.9) + Bell(0.25, 2093).At(0.24) * 0.4; })
        .Gain(0.7f)
        .Prominent();
    bank.Effect(kWhimper, 1.0,
                [] {
                    return Voice(0.25, {560, 680, 520}, "uiu", 0.8) +
                           Voice(0.62, Warble({640, 560, 380}, 8, 0.04), "iuu", 0.8).At(0.33);
                })
        .Gain(0.55f)
        .Prominent();
    bank.Effect(kCheer, 1.5,
                [] {
                    Signal crowd = Crackle(1.45, 70).BandPass(1600).Fade(0.2, 0.6);
                    Dice dice(7);
                    for (int voice = 0; voice < 7; ++voice) {
                        // Drawn in a statement of its own, before the start time: with both draws
                        // among the arguments of one call, C++ would leave their order open.
                        const double hertz = dice.Between(210, 480);
                        // The pitch rises and falls back, say 300, 420, 405, 300 hertz. The latest
                        // possible start is 0.25, so a voice ends by 1.35 of the cheer's 1.5.
                        crowd.Add(Voice(1.1, {hertz, hertz * 1.4, hertz * 1.35, hertz}, "iae", 0.85),
                                  dice.Between(0, 0.25), 0.5);
                    }
                    return crowd;
                })
        .Gain(0.7f)
        .Prominent();
}

} // namespace

void AddCinematicSounds(BankWriter& bank) {
    AddAircraft(bank);
    AddStagecraft(bank);
    AddActing(bank);
}

} // namespace gm::sounds
