// Surf rock in E minor. A twangy guitar cruises over a light beat; a fight brings in the drums, fuzz and horns.
#include "content/sounds/music/songs.h"

namespace gm::sounds {
namespace {

using namespace synth;

// Other songs also have a kGuitar, a kBass or a kCrash with different settings. The unnamed
// namespace keeps them apart, so a change here touches this song alone.
constexpr Player kGuitar{TwangGuitar, 0, -0.15, 0.35};
// The organ has two players, since the lead must stand out while the chords stay far below it in
// level and on the other side.
constexpr Player kOrganLead{Organ, -3, 0.15, 0.3};
constexpr Player kOrganChords{Organ, -15, 0.45, 0.2, 57};
constexpr Player kMarimba{Marimba, -10, -0.5, 0.25, 60};
constexpr Player kBass{PickedBass, -2, 0, 0, 35};
constexpr Player kSoftKick{Kick, -5, 0, 0};
constexpr Player kRim{Rimshot, -12, 0.2, 0.3};
constexpr Player kShaker{Shaker, -19, -0.4};

constexpr Player kFuzz{PowerChord, -5, -0.45, 0.08, 40};
constexpr Player kHorns{Brass, -3, 0.3, 0.25};
constexpr Player kHornStabs{Brass, -9, 0.5, 0.25, 59};
constexpr Player kKick{Kick, -1, 0, 0};
constexpr Player kSnare{Snare, -2, 0, 0.25};
constexpr Player kHat{HiHat, -14, 0.35};
constexpr Player kToms{Tom, -3, -0.2, 0.2, 43};
constexpr Player kCrash{Crash, -8, 0.3, 0.2};

constexpr auto kVerseChords = "Em Em G A | Em Em C B7";
// Bars add up to 16 steps, with a length holding until the next colon. The first is 3+1+2+2+4+2+2.
constexpr auto kVerse = "E4:3 E4:1 G4:2 A4 B4:4 A4:2 G4 | E4:2 G4 E4 D4 E4:6 r:2 | G4:3 G4:1 B4:2 C5 D5:4 B4:2 G4 | "
                        "A4:2 C#5 E5 C#5 A4:6 r:2 | E5:3 E5:1 D5:2 B4 Bb4 A4 G4:4 | E4:2 G4 A4 Bb4 B4:6 r:2 | "
                        "C5:3 B4 G4:2 E4:4 G4 | F#4:2 A4 B4 D#5 B4:6 r:2";
// Opens with the same bar as kVerse, then goes its own way: where kVerse rests at the end of its
// second bar, this one runs B4 and C5 up into the D5 of the third. It must keep to kVerseChords,
// because Verse plays both.
constexpr auto kVerseAnswer =
    "E4:3 E4:1 G4:2 A4 B4:4 A4:2 G4 | E4:2 G4 E4 D4 E4:4 B4:2 C5 | D5:3 D5:1 B4:2 D5 G5:4 F#5:2 D5 | "
    "E5:2 C#5 A4 C#5 E5:6 r:2 | G5:3 F#5 E5:2 B4:3 D5 E5:2 | G5:2 E5 D5 B4 A4 G4 E4:4 | "
    "G4:2 A4 C5 E5 G5:4 E5 | F#5:2 D#5 B4 A4 B4:6 r:2";
constexpr auto kChorusChords = "C G D Em | C G Am B7";
constexpr auto kChorus = "E5:6 G5 E5:4 | D5:6 B4 G4:4 | A4:2 B4 D5:4 F#5 E5:2 D5 | E5:10 r:2 B4 D5 | "
                         "E5:6 G5 A5:4 | B5:6 G5 D5:4 | C5:3 E5 A5:2 G5:4 E5 | F#5:6 D#5:2 B4:6 r:2";
constexpr auto kBreakChords = "Am Am Em Em | C C B7 B7";
// The seventh bar picks each note four times, one step apiece, down D#5, B4, A4 and F#4. Those are
// the four notes of the B7 beneath it, so the run has to change if the chord does.
constexpr auto kBreak =
    "A3:2 A3 C4 A3 E4:3 D4 C4:2 | A3:6 r:4 E4:2 D4 C4 | B3:2 B3 E4 B3 G4:3 F#4 E4:2 | B3:6 r:4 B3:2 C4 D4 | "
    "E4:2 E4 G4 E4 C5:3 B4 G4:2 | E4:4 G4 C5 E5 | D#5:1 D#5 D#5 D#5 B4 B4 B4 B4 A4 A4 A4 A4 F#4 F#4 F#4 F#4 | "
    "B4:2 A4 G4 F#4 D#4 B3 r:4";

// The digits are steps above the root of the current chord and not fixed pitches, so one bar
// serves the whole verse. Under Em, 1, 5 and 3 give E, B and G.
constexpr auto kWalkingBass = "1-.1 5-1- 8-.8 5-3-";
constexpr auto kRockKick = "x... ..x. x... .... | x... ..x. x.x. ....";
// Three equal bars and a fourth with a fill. In an eight-bar section the fill comes in bars 4 and
// 8, and kCrashEveryFourBars answers it on the next downbeat, in bar 5.
constexpr auto kSurfSnare = ".... x.x. .... x... | .... x.x. .... x... | .... x.x. .... x... | .... x.x. ..ox xoxx";
constexpr auto kCrashEveryFourBars = "x... .... .... .... | ................ | ................ | ................";

// Takes the bare notes, because the guitar plays both verses. The first list is the light beat for
// cruising; the second adds the fight's fuzz, horns and full drums over the same chords.
Section Verse(const char* melody) {
    return {
        kVerseChords,
        {Melody(kGuitar, melody), Pattern(kOrganChords, "..x. ..x. ..x. ..x."), Pattern(kBass, kWalkingBass),
         Pattern(kSoftKick, "x... .... x... ...."), Pattern(kRim, ".... x.o. .... x..."),
         Pattern(kShaker, "x.oo x.oo x.oo x.oo")},
        {Pattern(kFuzz, "1-11 1-11 1-11 1-1-"), Pattern(kHornStabs, ".... .... .... .... | .... .... ..x. x--."),
         Pattern(kKick, kRockKick), Pattern(kSnare, kSurfSnare), Pattern(kHat, "x.o. x.o. x.o. x.o."),
         Pattern(kCrash, kCrashEveryFourBars)},
    };
}

// The organ takes the tune over from the guitar. In a fight the horns join it an octave lower from
// the same kChorus, so the two cannot drift apart.
Section Chorus() {
    return {
        kChorusChords,
        {Melody(kOrganLead, kChorus), Pattern(kMarimba, "1.5. 8.5. 3.5. 8.5."),
         Pattern(kOrganChords, "x--- --x- ---- x---"), Pattern(kBass, "1-1- 5-1- 1-1- 5-8-"),
         Pattern(kSoftKick, "x... ..x. x... ...."), Pattern(kRim, ".... x... .... x..."),
         Pattern(kShaker, "xoxo xoxo xoxo xoxo")},
        {Melody(kHorns, kChorus, -12), Pattern(kFuzz, "1--- --1- --1- 1-11"), Pattern(kKick, "x... x... x... x..."),
         Pattern(kSnare, kSurfSnare), Pattern(kHat, "xoxo xoxo xoxo xoxo"), Pattern(kCrash, kCrashEveryFourBars)},
    };
}

// The guitar drops to its low strings here, and the toms, heard in no other section, fill the room
// above the held bass notes when there is a fight.
Section Break() {
    return {
        kBreakChords,
        {Melody(kGuitar, kBreak), Pattern(kBass, "1--- ..1- 5--- 1-5-"), Pattern(kMarimba, ".... 8.5. .... 8.58"),
         Pattern(kSoftKick, "x... .... x... ...."), Pattern(kShaker, "x.o. x.o. x.o. x.o.")},
        {Pattern(kToms, "8.55 1.11 8.55 1.1."), Pattern(kFuzz, "1--. ..1- .... 1-1-"), Pattern(kKick, kRockKick),
         Pattern(kHornStabs, "x--. ..x- .... ...."), Pattern(kSnare, ".... x... .... x..o"),
         Pattern(kCrash, kCrashEveryFourBars)},
    };
}

} // namespace

const Song& ScrapyardSurf() {
    // Five sections of eight bars, 40 in all, with one shared chorus on both sides of the break.
    static const Song song{150, 0, {Verse(kVerse), Verse(kVerseAnswer), Chorus(), Break(), Chorus()}};
    return song;
}

} // namespace gm::sounds
