/*
 * Makes sound effects from oscillators, noise and crackle, each shaped by filters and envelopes
 * and then mixed. Small sounds such as Click, Thump, Clank and Bubbles serve as layers or pieces
 * of larger ones, and Voice and Growl send a source through the same mouth filter. Levels set on
 * single layers fix the balance before a final Drive or Level acts on the mix. The scattered
 * sounds seed their dice from their arguments, so the same call scatters its pieces the same way.
 */
#include "content/kit/sound/foley.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gm::synth {
namespace {

// Ratio multiplies the base pitch, and Length is a share of the whole sound's duration.
struct Partial {
    double Ratio, Gain, Length;
};

// All partials start together and die away over their own lengths. In a Knock at 200 Hz, {2.3,
// 0.5, 0.5} is a 460 Hz tone at half gain that lasts 0.06 of the 0.12 seconds.
Signal Struck(double seconds, double hertz, std::initializer_list<Partial> partials) {
    Signal sum;
    for (const Partial& partial : partials) {
        sum.Add(Sine(seconds * partial.Length, hertz * partial.Ratio).Decay(), 0, partial.Gain);
    }
    return sum;
}

// The three resonances of a mouth that says the vowel, in hertz.
std::array<double, 3> Formants(char vowel) {
    // An 'a' has no case of its own: it takes the default, as does any letter not listed.
    switch (vowel) {
    case 'e': return {520, 1850, 2500};
    case 'i': return {300, 2250, 3000};
    case 'o': return {480, 820, 2450};
    case 'u': return {310, 720, 2300};
    default: return {780, 1200, 2600};
    }
}

// Takes the first, middle and last letter, so `vowels` must not be empty. One letter holds still,
// two make the middle equal to the last, and of four the second is passed over. Dividing by the
// throat size lowers all resonances together: size 2 puts the 780 Hz of an 'a' at 390.
Signal ThroughMouth(const Signal& source, std::string_view vowels, double throatSize) {
    constexpr std::array kFormantGains = {1.0, 0.65, 0.25};
    const auto first = Formants(vowels.front());
    const auto middle = Formants(vowels[vowels.size() / 2]);
    const auto last = Formants(vowels.back());
    // Some of the source's low end goes around the resonances, so that the voice keeps its body.
    Signal voiced = source.LowPass(300) * 0.35;
    for (size_t i = 0; i < kFormantGains.size(); ++i) {
        const Contour hertz = {first[i] / throatSize, middle[i] / throatSize, last[i] / throatSize};
        voiced.Add(source.BandPass(hertz, 6), 0, kFormantGains[i]);
    }
    return voiced;
}

} // namespace

Signal Click(double hertz) {
    return (Noise(0.012).BandPass(hertz, 2).Decay() + Sine(0.02, hertz).Decay(6) * 0.5).Level(1);
}

// The pitch drops from three times the given one to below it: 60 Hz starts at 180 and ends at 42.
Signal Thump(double seconds, double hertz) {
    // The drive adds overtones, which is all that small speakers play of it.
    return Sine(seconds, {hertz * 3, hertz * 1.2, hertz, hertz * 0.8, hertz * 0.7}).Decay(3.5).Drive(2);
}

Signal Knock(double hertz) {
    return (Struck(0.12, hertz, {{1, 1, 1}, {2.3, 0.5, 0.5}, {3.9, 0.3, 0.3}}) + Click(hertz * 4) * 0.5).Level(1);
}

// The ratios are not whole numbers, which makes it ring like metal rather than sound a note, and
// the highest partials die soonest. The short burst of noise is the blow itself.
Signal Clank(double seconds, double hertz) {
    const Signal plate = Struck(seconds, hertz,
                                {{1, 1, 1},
                                 {1.47, 0.8, 0.8},
                                 {2.09, 0.7, 0.9},
                                 {2.56, 0.6, 0.6},
                                 {3.83, 0.5, 0.5},
                                 {5.41, 0.4, 0.35},
                                 {7.3, 0.3, 0.2}});
    return (plate + Noise(0.03).BandPass(hertz * 5, 0.8).Decay() * 2).Drive(1.5);
}

Signal Bell(double seconds, double hertz) {
    return Struck(seconds, hertz, {{1, 1, 1}, {2, 0.35, 0.6}, {3.01, 0.2, 0.4}, {4.2, 0.12, 0.2}}).Level(1);
}

// The pitch springs up to 2.3 times its start and wobbles, while the modulation falls away and
// leaves a purer tone.
Signal Boing(double seconds, double hertz) {
    const Pitch spring = Warble({hertz, hertz * 1.9, hertz * 2.2, hertz * 2.3}, 17, 0.16);
    return Fm(seconds, spring, 1, {2.5, 0.8, 0.2}).Decay(2.5).Level(1);
}

Signal Pop(double hertz) {
    return (Sine(0.08, {hertz * 0.6, hertz * 1.3, hertz * 1.8}).Decay(3) + Click(hertz * 3) * 0.25).Level(1);
}

// The crackle thins out from 900 to 60 as its band sinks, like something that breaks and then
// settles.
Signal Crunch(double seconds, double hertz) {
    const Signal splinters = Crackle(seconds, {900, 300, 60}).BandPass({hertz * 1.6, hertz * 0.6}, 0.9);
    return splinters.Decay(2).Drive(4);
}

Signal Debris(double seconds, double hertz, int pieces) {
    constexpr double kRingSeconds = 0.14;
    Signal debris;
    Dice dice(hertz + pieces);
    for (int i = 0; i < pieces; ++i) {
        // Each piece falls at random within its own share of the time, so they stay in order and
        // never bunch up. Of 10 pieces in one second, number 5 starts between 0.43 and about 0.51.
        // Taking off the ring's length lets the last piece finish in time, so `seconds` should
        // exceed 0.14.
        const double late = (i + dice.Between(0, 0.9)) / pieces;
        debris.Add(Clank(kRingSeconds, hertz * dice.Between(0.6, 1.8)), late * (seconds - kRingSeconds),
                   1 - 0.85 * late);
    }
    return debris.Level(1);
}

// Four layers overlap: a bright flash for the first 60 percent, a darker fireball, sparse embers
// and a low thump. At 50 Hz the flash closes from 3500 to 500 Hz and the fireball from 500 to 250.
// The closing Drive works on the sum and binds them together.
Signal Blast(double seconds, double hertz) {
    const Signal flash = Noise(seconds * 0.6).LowPass({hertz * 70, hertz * 20, hertz * 10}).Level(1.2).Decay(3);
    const Signal fireball =
        Noise(seconds).LowPass({hertz * 10, hertz * 5}).Tremolo({31, 11}, 0.4).Level(1.8).Decay(2.5);
    const Signal embers = Crackle(seconds, {300, 30}).BandPass(hertz * 16, 0.8).Level(0.7).Decay(2);
    return (flash + fireball + embers + Thump(seconds * 0.5, hertz) * 0.7).Drive(4);
}

// The noise is cut shorter than in a Blast of the same length, and the click sharpens the attack.
Signal Gunshot(double seconds, double hertz) {
    const Signal crack = Noise(seconds * 0.5).LowPass({hertz * 60, hertz * 20}).Level(1.5).Decay();
    const Signal report = Noise(seconds).BandPass({hertz * 9, hertz * 5}, 0.8).Level(1.3).Decay(3.5);
    return (crack + report + Thump(seconds * 0.6, hertz) * 0.6 + Click(hertz * 18) * 0.6).Drive(3.5);
}

// The band swings down, up and down again, which is what makes the noise sound wet.
Signal Splat(double seconds, double hertz) {
    const Signal goo = Noise(seconds).BandPass({hertz * 4, hertz, hertz * 2, hertz * 0.6}, 5).Tremolo({45, 18}, 0.7);
    return (goo.Decay(3).Level(1) + Bubbles(seconds, hertz, 5) * 0.4).Level(1);
}

// The envelope begins and ends at zero, so there is no click at either end.
Signal Whoosh(double seconds, const Contour& hertz) {
    return Noise(seconds).BandPass(hertz, 2.2).Shape({0, 0.6, 1, 0.45, 0.12, 0}).Level(1);
}

// Nothing decays here, so the sound can serve as a loop.
Signal Hiss(double seconds, double hertz) {
    return Noise(seconds).BandPass(hertz, 1).LowPass(hertz * 2).Level(1);
}

Signal Rumble(double seconds, double hertz) {
    return Noise(seconds).LowPass(hertz, 1.2).HighPass(40).Drive(2);
}

Signal Flames(double seconds, double hertz) {
    // Two tremolos at unrelated rates keep the flicker from pulsing evenly.
    const Signal roar = Noise(seconds).LowPass(hertz).Tremolo(13, 0.35).Tremolo(7, 0.3).Level(1);
    return (roar + Crackle(seconds, 35).BandPass(2600, 0.8).Level(0.6)).Level(1);
}

Signal Bubbles(double seconds, double hertz, int count) {
    constexpr double kBubbleSeconds = 0.07;
    // The signal gets its full length at once, so it lasts `seconds` even though the last bubble
    // may end earlier.
    Signal bubbles(seconds);
    Dice dice(hertz + count);
    for (int i = 0; i < count; ++i) {
        const double size = hertz * dice.Between(0.6, 1.7);
        const double at = (i + dice.Between(0, 0.9)) / count * (seconds - kBubbleSeconds);
        // Each bubble rises by an octave as it fades.
        bubbles.Add(Sine(kBubbleSeconds, {size, size * 2}).Decay(2.5), at, dice.Between(0.4, 1));
    }
    return bubbles.Level(1);
}

Signal Arc(double seconds, double hertz) {
    const Signal buzz = Saw(seconds, Warble(hertz, 31, 0.2)).HighPass(500).Tremolo(23, 0.7).Level(0.8);
    // The low-pass comes after the Drive to tame the harsh overtones that the Drive adds.
    return (buzz + Crackle(seconds, 260).BandPass(3800, 0.8).Level(1)).Drive(3).LowPass(7000).Level(1);
}

Signal Zap(double seconds, const Pitch& pitch) {
    // The sine lies just off the octave below, so the two drift against each other.
    return (Square(seconds, pitch, 0.3).LowPass(6000) * 0.6 + Sine(seconds, pitch.Times(0.51))).Decay(3).Level(1);
}

Signal Sparkle(double seconds, double hertz) {
    constexpr double kGlintSeconds = 0.2;
    constexpr double kGapSeconds = 0.04;
    constexpr std::array kPentatonic = {1.0, 1.125, 1.25, 1.5, 1.667, 2.0, 2.25};
    Signal sparkle;
    Dice dice(hertz);
    // Glints last 0.2 seconds but start 0.04 apart, so about five sound at once. In one second the
    // last starts at about 0.8 with a gain of 0.2; below 0.2 seconds there are none.
    for (double at = 0; at <= seconds - kGlintSeconds; at += kGapSeconds) {
        const double step = kPentatonic[static_cast<size_t>(dice.Between(0, kPentatonic.size()))];
        sparkle.Add(Sine(kGlintSeconds, hertz * step).Decay(), at, 1 - at / seconds);
    }
    return sparkle.Level(1);
}

// The square at half the rate gives the uneven beat of an engine, and the noise is ringed at the
// firing rate so that the exhaust pulses with it. `brightness` is a cutoff in hertz. There is no
// fade, so the sound can loop.
Signal Motor(double seconds, const Pitch& firingRate, double brightness) {
    const Signal cylinders = Saw(seconds, firingRate) + Square(seconds, firingRate.Times(0.5), 0.3) * 0.6;
    const Signal exhaust = Noise(seconds).BandPass(brightness * 0.7).Ring(firingRate) * 0.3;
    return (cylinders + exhaust).Drive(3).HighPass(60).LowPass(brightness, 1.6).Level(1);
}

Signal Servo(double seconds, const Pitch& pitch) {
    const Signal gears = Saw(seconds, pitch) + Square(seconds, pitch.Times(3.02), 0.2) * 0.4;
    return gears.BandPass(1400, 0.9).Tremolo(48, 0.35).Fade(0.02, 0.04).Level(1);
}

// Each tooth is 3.5 percent of the base pitch above the last: from 1000 Hz, the eleventh is struck
// at 1350.
Signal Ratchet(int teeth, double everySeconds, double hertz) {
    Signal ratchet;
    for (int i = 0; i < teeth; ++i) {
        ratchet.Add(Clank(0.045, hertz * (1 + 0.035 * i)), everySeconds * i);
    }
    return ratchet.Level(1);
}

Signal Grind(double seconds, double hertz) {
    const Signal screech = Fm(seconds, Warble(hertz, 19, 0.025), 1.41, 2.5) * 0.35;
    const Signal swarf = Crackle(seconds, 700).BandPass(hertz * 2, 1.2).Level(1.3);
    return (screech + swarf).Tremolo(28, 0.45).Drive(2.5).LowPass(6000).Level(1);
}

// `interval` is a ratio of pitches, so 1.5 adds a fifth. The band is set from the starting pitch
// and stays there when the pitch bends.
Signal Horn(double seconds, const Pitch& pitch, double interval) {
    const Signal reeds = Square(seconds, pitch, 0.3) + Saw(seconds, pitch.Times(interval));
    return reeds.Drive(2).BandPass(pitch.At(0, 0) * 3, 1.1).Fade(0.01, 0.03).Level(1);
}

// The 3-millisecond fade-in avoids a click, and the last 40 percent fades out.
Signal Beep(double seconds, double hertz) {
    return Square(seconds, hertz).LowPass(hertz * 4).Fade(0.003, seconds * 0.4).Level(1);
}

Signal Voice(double seconds, const Pitch& pitch, std::string_view vowels, double throatSize) {
    return ThroughMouth(Saw(seconds, pitch), vowels, throatSize).Fade(0.02, seconds * 0.35).Level(1);
}

Signal Growl(double seconds, const Pitch& pitch, std::string_view vowels, double throatSize) {
    // A detuned stack, a tone an octave below and breath noise make the source rough. The tremolo
    // shakes it before it enters the mouth, so the vowels themselves stay steady.
    const Signal cords = SawStack(seconds, pitch, 0.025) + Saw(seconds, pitch.Times(0.5)) * 0.6 + Noise(seconds) * 0.5;
    return ThroughMouth(cords.Tremolo({36, 24}, 0.65), vowels, throatSize).Drive(3.5).Fade(0.03, seconds * 0.45);
}

} // namespace gm::synth
