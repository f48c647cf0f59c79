// Lazy workshop funk: a twelve-bar blues in A for guitar, then eight bars for the horns.
#include "content/sounds/music/songs.h"

namespace gm::sounds {
namespace {

using namespace synth;

// Players that take their pitches from the section's chords are given a fifth value. Those that
// play a written melody, and the unpitched drums, leave it out.
constexpr Player kGuitar{TwangGuitar, -1, -0.2, 0.25};
constexpr Player kHorns{Brass, -3, 0.2, 0.3};
constexpr Player kPiano{ElectricPiano, -13, 0.4, 0.3, 55};
constexpr Player kClavinet{Clavinet, -13, -0.55, 0.1, 52};
constexpr Player kOrgan{Organ, -18, -0.4, 0.3, 60};
constexpr Player kBass{PickedBass, -1, 0, 0, 33};
constexpr Player kKick{Kick, -2, 0, 0};
constexpr Player kSnare{Snare, -6, 0, 0.2};
constexpr Player kHat{HiHat, -17, 0.3};
constexpr Player kCowbell{Cowbell, -16, -0.3, 0.2};

constexpr auto kBluesChords = "A7 A7 A7 A7 | D7 D7 A7 A7 | E7 D7 A7 E7";
// Each bar must add up to 16 steps, counting that a length holds until the next colon: the first
// is 2+1+1+2+2+1+2+1+2+2. The short C5 before C#5 leans into the third of A7, and over D7 the
// whole figure moves up a fourth, with F5 before F#5. The last bar spells out E7 to lead back to
// A.
constexpr auto kBlues = "r:2 E4:1 G4 A4:2 A4 C5:1 C#5:2 A4:1 G4:2 E4 | A4:3 G4:1 A4:4 r:8 | "
                        "r:2 E4:1 G4 A4:2 A4 C5:1 C#5:2 E5:1 G5:2 E5 | Eb5:1 D5 C5:2 A4:4 r:8 | "
                        "r:2 A4:1 C5 D5:2 D5 F5:1 F#5:2 D5:1 C5:2 A4 | D5:3 C5:1 D5:4 r:8 | "
                        "r:2 E5:1 Eb5 D5:2 C5 A4:1 C5:2 A4:1 G4:2 E4 | G4:3 G#4:1 A4:4 r:8 | "
                        "B4:2 D5:1 E5:3 E5:2 G5:3 E5 D5:2 | A4:2 C5:1 D5:3 D5:2 F#5:3 D5 C5:2 | "
                        "C5:1 C#5:2 A4:1 G4:2 E4 A4:6 r:2 | r:4 E4:2 G#4 B4 D5 E5:4";
constexpr auto kBridgeChords = "Dmaj7 C#m7 Bm7 A7 | Dmaj7 C#m7 Bm7 E7";
constexpr auto kBridge =
    "F#4:3 A4 C#5:4 r:2 B4 A4 | G#4:3 B4 E4:6 r:4 | D4:3 F#4 A4:4 r:2 B4 A4 | G4:3 E4 C#4:6 r:4 | "
    "F#4:3 A4 C#5:4 r:2 D5 E5 | E5:3 C#5 B4:6 r:2 G#4 | A4:2 B4:1 D5:3 F#5:4 E5:2 D5 B4 | E5:2 r:1 E5 r:2 D5 E5:4 r";

// Adds the shared bass and drums to whatever the caller plays on top. The vector is taken by
// value, so appending to it leaves the caller's own list alone.
Section Groove(const char* chords, std::vector<Track> tracks) {
    // Bass, kick and snare patterns are two bars long, so they fit six times into the blues and
    // four times into the bridge. A section with an odd number of bars would end halfway through
    // them.
    tracks.insert(tracks.end(),
                  {Pattern(kBass, "1-.1 ..8. .7.5 7-8. | 1-.1 ..3. 5-.5 7.5."),
                   Pattern(kKick, "x..x ..x. ..x. .... | x..x .... x.x. ...o"),
                   Pattern(kSnare, ".... x... .o.. x... | .... x..o .... x.o."), Pattern(kHat, "x.oo x.o. x.oo x.oo")});
    return {chords, tracks};
}

} // namespace

const Song& GreaseMonkey() {
    // Built on the first call and shared by later ones, so the returned reference stays good until
    // the program ends.
    static const Song song{
        96,
        0.28,
        {Groove(kBluesChords, {Melody(kGuitar, kBlues), Pattern(kPiano, "x--. ..x- .... .... | ..x. .x-- ..x- x-.."),
                               Pattern(kClavinet, ".... .... .... .... | .... .... 1.87 .575")}),
         Groove(kBridgeChords, {Melody(kHorns, kBridge), Pattern(kPiano, "x--x --x- ---- ..x."),
                                Pattern(kOrgan, "x--- ---- ---- ----"), Pattern(kCowbell, "x... o... x... o.o.")})}};
    return song;
}

} // namespace gm::sounds
