// Monster-movie disco in D minor. A theremin floats over a squelching bass; a fight adds the dance floor.
#include "content/sounds/music/songs.h"

namespace gm::sounds {
namespace {

using namespace synth;

constexpr Player kTheremin{Theremin, -3, 0.1, 0.45};
constexpr Player kBones{Marimba, 0, -0.15, 0.3};
constexpr Player kClavinet{Clavinet, -14, -0.5, 0.15, 57};
constexpr Player kPad{Strings, -17, 0.4, 0.5, 55};
constexpr Player kStars{Glockenspiel, -15, 0.55, 0.5, 69};
constexpr Player kBass{SynthBass, -3, 0, 0, 33};
constexpr Player kSoftKick{Kick, -5, 0, 0};
constexpr Player kRim{Rimshot, -12, -0.2, 0.4};
constexpr Player kTicks{HiHat, -20, 0.3};

// The players from here down are used only in the second track list of a section, the one for
// fights. Those above belong to the first list.
constexpr Player kLead{ChipLead, -4, -0.25, 0.3};
constexpr Player kArpeggio{ChipLead, -12, 0.55, 0.3, 57};
constexpr Player kFuzz{PowerChord, -6, -0.45, 0.08, 38};
constexpr Player kHornStabs{Brass, -9, 0.35, 0.3, 57};
constexpr Player kKick{Kick, 0, 0, 0};
constexpr Player kSnare{Snare, -4, 0, 0.25};
constexpr Player kClap{Clap, -6, 0.15, 0.35};
constexpr Player kHat{OpenHat, -14, -0.3};
constexpr Player kToms{Tom, -4, 0.2, 0.2, 43};
constexpr Player kCrash{Crash, -8, -0.3, 0.2};

// One chord for each bar, so these eight chords need a melody of eight bars. Both kCreep and
// kFloat are written to fit them.
constexpr auto kCreepChords = "Dm Dm Bb A7 | Dm Dm Gm A7";
// The closing rest has no length of its own and takes the 4 of the note before it, which brings
// the last bar to 2+2+2+2+4+4 = 16 steps. Giving that A4 another length would change the rest as
// well.
constexpr auto kCreep =
    "D4:2 r F4 G#4 A4:3 A4:1 G#4:2 A4 | F4:2 D4 r F4 E4 D4 r:4 | D4:2 r F4 A4 Bb4:3 Bb4:1 A4:2 Bb4 | "
    "A4:2 E4 r G4 F4 E4 r:4 | D5:2 r A4 G#4 A4:3 D5:1 E5:2 F5 | E5:2 D5 r A4 F4 A4 r:4 | "
    "Bb4:2 D5 G5 D5 Bb4:3 A4:1 G4:2 Bb4 | A4:2 C#5 E5 C#5 A4:4 r";
constexpr auto kFloat = "A4:6 D5:2 F5:6 E5:2 | D5:4 A4:10 r:2 | Bb4:6 D5:2 F5:6 G5:2 | E5:12 r:4 | "
                        "A5:6 G#5:2 A5:4 F5 | D5:6 E5:2 F5:6 r:2 | G5:4 F5:2 E5 D5:4 Bb4 | C#5:6 E5:2 A4:6 r:2";
constexpr auto kChorusChords = "Bb C Dm Dm | Bb C Gm A7";
constexpr auto kChorus = "F5:3 F5 D5:2 F5:4 Bb5 | G5:3 G5 E5:2 C5:4 E5 | F5:3 E5 D5:2 A5:8 | r:4 A5:2 G5 F5 E5 D5:4 | "
                         "F5:3 F5 D5:2 F5:4 Bb5 | C6:3 Bb5 A5:2 G5:4 E5 | D5:3 G5 Bb5:2 A5:4 G5 | E5:4 C#5 A4:6 r:2";
// Half as long as the other sections: four chords, four bars of melody.
constexpr auto kDriftChords = "Gm Dm Eb A7";
constexpr auto kDrift = "D5:8 Bb4:4 G4 | A4:8 F4:4 A4 | Bb4:6 Eb5:2 G5:8 | A5:4 G5 E5 C#5";

constexpr auto kFourOnTheFloor = "x... x... x... x...";
constexpr auto kBackbeat = ".... x... .... x...";
// Spaces in a pattern are only for the eye: the first three bars here are the same beat as
// kBackbeat. The fourth breaks into a fill, which falls at the end of each half of an eight-bar
// section.
constexpr auto kBackbeatWithFill = "....x.......x... | ....x.......x... | ....x.......x... | ....x..o..oxxoxx";
constexpr auto kOffbeats = "..x. ..x. ..x. ..x.";
constexpr auto kCrashEveryFourBars = "x............... | ................ | ................ | ................";

// Both verses share the chords and the whole backing, so the tune and its player are all that the
// caller chooses. A melody passed in has to follow kCreepChords.
Section Verse(Track melody) {
    return {
        kCreepChords,
        {melody, Pattern(kClavinet, "..x. .x.. ..x. .xo."), Pattern(kBass, "1-.1 ..8. 1-.1 .58."),
         Pattern(kSoftKick, "x... .... x... ...."), Pattern(kRim, kBackbeat), Pattern(kTicks, "x.oo x.o. x.oo x.o.")},
        {Pattern(kArpeggio, "1585 1585 3585 3853"), Pattern(kFuzz, "1-.1 ..1- 1-.1 .11."),
         Pattern(kKick, kFourOnTheFloor), Pattern(kSnare, kBackbeatWithFill), Pattern(kClap, kBackbeat),
         Pattern(kHat, kOffbeats), Pattern(kCrash, kCrashEveryFourBars)},
    };
}

// In a fight the chip lead doubles the theremin's tune 12 semitones, one octave, lower. Both read
// kChorus, so an edit to the tune keeps them together.
Section Chorus() {
    return {
        kChorusChords,
        {Melody(kTheremin, kChorus), Pattern(kPad, "x--- ---- ---- ----"), Pattern(kStars, "1..5 ..8. .5.. 3..."),
         Pattern(kBass, "1-8. 1-8. 1-8. 1-88"), Pattern(kSoftKick, kFourOnTheFloor), Pattern(kRim, kBackbeat),
         Pattern(kTicks, "xoxo xoxo xoxo xoxo")},
        {Melody(kLead, kChorus, -12), Pattern(kHornStabs, "x-.x -.x- .... ...."), Pattern(kFuzz, "1--1 --1- 1-11 1-11"),
         Pattern(kKick, kFourOnTheFloor), Pattern(kSnare, kBackbeatWithFill), Pattern(kClap, kBackbeat),
         Pattern(kHat, kOffbeats), Pattern(kCrash, kCrashEveryFourBars)},
    };
}

// A breather between the two choruses: the calm tracks have no drums, and the fight ones leave out
// the snare and its four-bar fill. The crash pattern is four bars long, so it strikes just once
// here.
Section Drift() {
    return {
        kDriftChords,
        {Melody(kTheremin, kDrift), Pattern(kPad, "x--- ---- ---- ----"), Pattern(kStars, "1.3. 5.8. 5.3. 5.8."),
         Pattern(kBass, "1--- --.. 1--- --5-")},
        {Pattern(kToms, "1..1 ..5. 1.1. 8.55"), Pattern(kFuzz, "1--- ---- ---- 1-1-"),
         Pattern(kKick, "x... .... x.x. ...."), Pattern(kClap, kBackbeat), Pattern(kCrash, kCrashEveryFourBars)},
    };
}

} // namespace

const Song& SaucerStomp() {
    // The sections run 8 + 8 + 8 + 4 + 8 = 36 bars. Marimba takes the first verse and the theremin
    // the second.
    static const Song song{
        135, 0.08, {Verse(Melody(kBones, kCreep)), Verse(Melody(kTheremin, kFloat)), Chorus(), Drift(), Chorus()}};
    return song;
}

} // namespace gm::sounds
