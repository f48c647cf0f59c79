// A whistled stroll in F major, over marimba and tuba.
#include "content/sounds/music/songs.h"

namespace gm::sounds {
namespace {

using namespace synth;

constexpr Player kWhistler{Whistle, -2, 0.1, 0.4};
constexpr Player kBells{Glockenspiel, -5, -0.2, 0.45};
constexpr Player kHorn{Brass, -5, -0.15, 0.4};
constexpr Player kMarimba{Marimba, -9, -0.45, 0.25, 53};
constexpr Player kUkulele{TwangGuitar, -16, 0.5, 0.2, 60};
constexpr Player kPad{Strings, -17, 0.3, 0.5, 57};
constexpr Player kTuba{Tuba, -4, 0, 0.05, 34};
constexpr Player kKick{Kick, -8, 0, 0};
constexpr Player kBlock{Rimshot, -14, 0.3, 0.3};
constexpr Player kShaker{Shaker, -20, -0.35};

constexpr auto kStrollChords = "F Am Bb C | F Dm Gm7 C7";
// The last bar stops on G5 over C7, which leaves the tune open and lets the next section begin.
constexpr auto kStroll = "C5:3 F5:1 A5:4 G5:2 F5 C5:4 | E5:3 F5:1 E5:2 C5 A4:6 r:2 | D5:3 F5:1 Bb5:4 A5:2 G5 F5:4 | "
                         "G5:3 A5:1 G5:2 E5 C5:6 r:2 | C5:3 F5:1 A5:4 C6:2 Bb5 A5:4 | F5:3 G5:1 A5:2 F5 D5:6 r:2 | "
                         "Bb4:2 D5 F5 A5 G5:4 D5 | E5:2 F5 G5:8 r:4";
constexpr auto kVistaChords = "Bb C Am Dm | Gm7 Am Bb C7";
constexpr auto kVista = "D4:4 F4 Bb4:6 A4:2 | G4:4 E4 G4:6 r:2 | E4:4 A4 C5:6 Bb4:2 | A4:4 F4 D4:6 r:2 | "
                        "G4:3 A4:1 Bb4:4 D5 Bb4 | A4:3 Bb4:1 C5:4 E5 C5 | D5:6 C5:2 Bb4:4 D5 | C5:12 r:4";
constexpr auto kHomeChords = "F Am Bb C | Dm Bb C7 F";
// The first three bars repeat kStroll, so an edit to them belongs in both. The fourth climbs to C6
// instead of sinking to C5, and the chords now end C7 F, so the tune comes to rest on F5.
constexpr auto kHome = "C5:3 F5:1 A5:4 G5:2 F5 C5:4 | E5:3 F5:1 E5:2 C5 A4:6 r:2 | D5:3 F5:1 Bb5:4 A5:2 G5 F5:4 | "
                       "G5:3 A5:1 Bb5:2 G5 C6:6 r:2 | D6:3 C6:1 A5:4 F5:2 G5 A5:4 | Bb5:3 A5:1 F5:2 D5 F5:6 r:2 | "
                       "G5:2 A5 Bb5 G5 E5:4 G5 | F5:10 r:6";

// Puts the same backing under one lead or several: the first stroll passes a single track, the
// last one three. The tuba pattern is two bars long and needs an even number of bars.
Section Stroll(const char* chords, std::vector<Track> tracks) {
    tracks.insert(tracks.end(),
                  {Pattern(kUkulele, "..x. ..xo ..x. ..xo"), Pattern(kMarimba, "1..5 8... 3..5 8.5."),
                   Pattern(kTuba, "1--. .... 5--. ..5. | 1--. .... 5--. 3-.."), Pattern(kKick, "x... .... x... ...."),
                   Pattern(kBlock, ".... x... .... x..o"), Pattern(kShaker, "x.oo x.oo x.oo x.oo")});
    return {chords, tracks};
}

// The shuffling kit thins out here: no ukulele or block, and one kick in a bar. Like Stroll, it
// gives no second track list, so this song has no extra parts for a fight.
Section Vista() {
    return {kVistaChords,
            {Melody(kHorn, kVista), Pattern(kPad, "x--- ---- ---- ----"), Pattern(kMarimba, "1.5. 8.5. 3.5. 8.58"),
             Pattern(kTuba, "1--- --.. 5--- --.."), Pattern(kKick, "x... .... .... ...."),
             Pattern(kShaker, "x.o. x.o. x.o. x.oo")}};
}

} // namespace

const Song& SmallPlanet() {
    // Whistler and bells both play kHome, so the last eight bars repeat the opening tune with a
    // fuller sound.
    static const Song song{
        108,
        0.25,
        {Stroll(kStrollChords, {Melody(kWhistler, kStroll)}), Vista(),
         Stroll(kHomeChords, {Melody(kWhistler, kHome), Melody(kBells, kHome), Pattern(kPad, "x--- ---- ---- ----")})}};
    return song;
}

} // namespace gm::sounds
