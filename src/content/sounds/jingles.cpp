// Short pieces for the big moments. They play over the music, which ducks under them.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

Signal CymbalAt(double seconds) {
    return (Crash(0, 0).Level(0.35) + Kick(0, 0).Level(0.7)).At(seconds);
}

// Horns and bass share one step grid, and a note without a colon keeps the last length given. The
// horns therefore take 1+1+1+2+1+2+3+3 = 14 steps before the final chord, and the bass takes
// 3+2+1+2+3+3 = 14.
Signal Win() {
    constexpr double kStep = 0.11;
    const Signal horns = Play(Brass, kStep, "G4 C5 E5 E5+G5:2 C5+E5:1 E5+G5:2 F5+Ab5:3 F5+Bb5 E5+G5+C6:9");
    const Signal bass = Play(Tuba, kStep, "r:3 C3:2 G2:1 C3:2 Ab2:3 Bb2 C2:9");
    // The 14 has to follow the notes above: it puts crash and sparkle at 14 * 0.11 = 1.54 s, on
    // the final chord.
    return (horns + bass * 0.5 + CymbalAt(14 * kStep) + Sparkle(1.2, 2093).At(14 * kStep) * 0.2).Room(0.25, 1);
}

// The sad trombone.
Signal Lose() {
    const auto wah = [](double seconds, const Pitch& pitch) {
        return Saw(seconds, pitch).LowPass({350, 1500, 1100, 400}, 3).Fade(0.03, 0.1).Level(1);
    };
    // The slides start 0.42 s apart, which is also the tuba's step, so each one has a tuba note an
    // octave below it.
    const Signal slide = wah(0.38, 233) + wah(0.38, 220).At(0.42) + wah(0.38, 208).At(0.84) +
                         wah(1.2, Warble({196, 196, 185}, 6, 0.025)).At(1.26);
    return (slide + Play(Tuba, 0.42, "Bb2 A2 Ab2 G2:2") * 0.35).Room(0.2, 0.6);
}

Signal Splash() {
    const Signal riff =
        Play(PowerChord, 0.1, "E2:2 E2:1 G2:2 A2 E3:8") * 0.7 + Play(Brass, 0.1, "E4:2 E4:1 G4:2 A4 B4+E5:8");
    // The long last note of both parts comes after 2+1+2+2 = 7 steps of 0.1 s, hence 0.7.
    return (riff + CymbalAt(0.7)).Room(0.2, 0.7);
}

Signal BossIntro() {
    constexpr double kStep = 0.13;
    const Signal horns = Play(Brass, kStep, "D3+D4:2 r:1 D3+D4 F3+F4:2 r D3+G#3+D4+G#4:11");
    const Signal drums = Play(Tom, kStep, "D2:3 D2:1 F2:4 D2:1 D2 D2 D2 D2 D2 D2 D2");
    // The power chord rests for the 8 steps the horns need to reach their last chord, so both
    // enter with the crash at 1.04 s.
    return (horns + drums * 0.7 + Play(PowerChord, kStep, "r:8 D2:11") * 0.4 + CymbalAt(8 * kStep)).Room(0.3, 1);
}

Signal BossDefeat() {
    constexpr double kStep = 0.12;
    const Signal horns = Play(Brass, kStep, "D4+Bb4 D4+Bb4 D4+Bb4 F4+D5:3 E4+C5:1 E4+C5 E4+C5 G4+E5:3 A4+D5+F#5:10");
    return (horns + Play(PowerChord, kStep, "Bb2:6 C3 D3:10") * 0.45 + CymbalAt(0) + CymbalAt(12 * kStep))
        .Room(0.25, 1);
}

Signal NewCar() {
    constexpr double kRollSeconds = 0.8;
    // Sixteen hits 0.05 s apart fill 0.8 s. Change kRollSeconds along with them, or the tada will
    // cut into the roll or trail behind it.
    const Signal roll = Snare(0, 0).Repeat(16, 0.05).Shape({0.2, 1}).Level(0.6);
    const Signal tada =
        Play(Brass, 0.12, "A4+C#5+E5 r A4+C#5+E5+A5:9") + Play(Tuba, 0.12, "A2 r A2:9") * 0.5 + CymbalAt(0.24);
    return (roll + tada.At(kRollSeconds) + Sparkle(1.3, 1760).At(1.1) * 0.25).Room(0.25, 0.8);
}

} // namespace

void AddJingles(BankWriter& bank) {
    // The length has to cover more than the notes. The sparkle in Win ends at 1.54 + 1.2 = 2.74 s,
    // and the rest of the 3.3 s is left for the room to ring out.
    bank.Jingle(kJingleWin, 3.3, Win);
    bank.Jingle(kJingleLose, 2.8, Lose);
    bank.Jingle(kJingleSplash, 2.1, Splash);
    bank.Jingle(kJingleBossIntro, 3.1, BossIntro);
    bank.Jingle(kJingleBossDefeat, 3.2, BossDefeat);
    bank.Jingle(kJingleNewCar, 2.8, NewCar);
    bank.Jingle(kJingleUnlock, 1.8, [] {
        return (Play(Marimba, 0.09, "F4 A4 C5 F5 G5 A5+C6") + Play(Whistle, 0.09, "r:3 F5:1 G5 C6:8") * 0.6)
            .Room(0.3, 0.8);
    });
    bank.Jingle(kJingleDanger, 2.3, [] {
        return (Play(Brass, 0.15, "Eb3+Eb4:2 C3+C4 F#3+C4+F#4:8") + Play(Tom, 0.15, "Eb2:2 C2 F#2") * 0.8)
            .Room(0.3, 0.8);
    });
    bank.Jingle(kJingleMystery, 2.7,
                [] {
                    return (Play(Theremin, 0.16, "A4:2 D5 G#5:3 A5:6") +
                            Play(Glockenspiel, 0.16, "D5 F5 G#5 B5 D6 F6") * 0.4)
                        .Room(0.5, 1);
                })
        .Gain(0.8f);
}

} // namespace gm::sounds
