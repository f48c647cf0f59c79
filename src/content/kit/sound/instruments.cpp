/*
 * Turns a pitch and a held time into a finished Signal by layering oscillators and foley noises,
 * then filtering, distorting and fading the sum. The functions keep no state, and the same
 * arguments give the same samples. Many pitched voices render slightly longer than `seconds`, so
 * their release runs into the next note. Struck sounds such as Marimba, Tom and the drums have a
 * fixed length instead. Plucked voices share PluckedString and the metallic drums share Cymbal, so
 * a change to either helper alters several instruments.
 */
#include "content/kit/sound/instruments.h"

#include <cmath>

#include "content/kit/sound/foley.h"

namespace gm::synth {
namespace {

// A plucked string, as a sum of harmonics of which the high ones die first.
Signal PluckedString(double hertz, double seconds, double sustainSeconds, int harmonics) {
    // Sets each harmonic's strength through sin(0.42 * n) / n. The sine is near zero around the
    // 7th and 8th harmonics and negative from the 8th, which hollows out the tone there.
    constexpr double kPickPosition = 0.42; // radians along the string
    Signal string(seconds);
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        // With `seconds` equal to `sustainSeconds`, the fundamental gets a steepness of 1.35 and
        // the 12th harmonic 5.2.
        const double steepness = seconds / sustainSeconds * (1 + 0.35 * harmonic);
        // Sine returns silence at or above half the sample rate, so a high note loses its top
        // harmonics instead of aliasing.
        string.Add(Sine(seconds, hertz * harmonic).Decay(steepness), 0, std::sin(kPickPosition * harmonic) / harmonic);
    }
    return string;
}

// The clangorous ring of a cymbal, from squares that share no harmonics.
Signal Cymbal(double seconds, double lowestHertz) {
    // Noise is seeded by its length, so repeated hits of one cymbal are identical.
    Signal metal = Noise(seconds) * 1.6;
    for (double hertz : {410.0, 607.0, 739.0, 1045.0, 1081.0, 1600.0}) {
        metal.Add(Square(seconds, hertz), 0, 0.5);
    }
    // The high-pass is applied twice for a steeper cut. The callers pass 3200 Hz or more, above
    // all six square pitches, so what remains is mostly their overtones and the noise.
    return metal.HighPass(lowestHertz).HighPass(lowestHertz).LowPass(11000);
}

} // namespace

Signal Brass(double hertz, double seconds) {
    const double length = seconds + 0.05;
    const Signal section = SawStack(length, Warble(hertz, 5.5, 0.003), 0.004);
    // A brighter copy that dies away gives the attack its bite. At 440 Hz it is cut at 3520 Hz,
    // against 1580 Hz for the sustained layer.
    const Signal blat = section.LowPass(hertz * 3 + 2200).Decay(3 + length * 4);
    return (section.LowPass(hertz * 2 + 700) + blat * 0.9).Fade(0.018, 0.07);
}

Signal Whistle(double hertz, double seconds) {
    const double length = seconds + 0.04;
    const Signal breath = Noise(length).BandPass(hertz * 2, 6) * 0.08;
    return (Fm(length, Warble(hertz, 5.6, 0.006), 1, 0.55) + breath).Shape({1, 0.85}).Fade(0.025, 0.07);
}

Signal Theremin(double hertz, double seconds) {
    return Fm(seconds + 0.08, Warble(hertz, 6.3, 0.016), 1, 0.9).Fade(0.05, 0.12);
}

Signal ChipLead(double hertz, double seconds) {
    const Pitch pitch = Warble(hertz, 6, 0.005);
    // The saw is 0.4% sharp of the square, so the two beat slowly: about 1.8 times a second at 440
    // Hz.
    const Signal tone = Square(seconds + 0.02, pitch, 0.3) + Saw(seconds + 0.02, pitch.Times(1.004)) * 0.5;
    return tone.LowPass(3400).Shape({1, 0.75, 0.65}).Fade(0.005, 0.04);
}

// The held time is ignored. The upper partials last 0.14 and 0.04 seconds against 0.5 for the
// fundamental, so they colour the strike and not the ring.
Signal Marimba(double hertz, double) {
    return Sine(0.5, hertz).Decay() + Sine(0.14, hertz * 4).Decay() * 0.4 + Sine(0.04, hertz * 9.2).Decay() * 0.15;
}

Signal Glockenspiel(double hertz, double) {
    return Bell(0.8, hertz);
}

Signal ElectricPiano(double hertz, double seconds) {
    const double length = seconds + 0.15;
    const Signal tine = Sine(0.08, hertz * 7).Decay() * 0.12;
    // The modulation depth falls from 1.7 to 0.4, so the note starts bright and mellows as it
    // rings.
    return Fm(length, hertz, 1, {1.7, 0.9, 0.6, 0.4}).Decay(length * 1.5) + tine;
}

Signal Organ(double hertz, double seconds) {
    const Pitch pitch = Warble(hertz, 6.5, 0.003);
    const Signal low = Sine(seconds, pitch) + Sine(seconds, pitch.Times(2)) * 0.7;
    // Only the sixth harmonic decays, which gives a percussive start to an otherwise steady tone.
    const Signal high = Sine(seconds, pitch.Times(3)) * 0.5 + Sine(seconds, pitch.Times(6)).Decay(2) * 0.25;
    return (low + high).Drive(1.2).Fade(0.004, 0.03);
}

Signal Strings(double hertz, double seconds) {
    return SawStack(seconds + 0.25, Warble(hertz, 4.7, 0.002), 0.006).LowPass(1700).Fade(0.18, 0.35);
}

Signal Clavinet(double hertz, double seconds) {
    return Square(seconds + 0.04, hertz, 0.17).LowPass({4200, 1500, 800}, 2.5).Decay(2);
}

Signal TwangGuitar(double hertz, double seconds) {
    const double length = seconds + 0.12;
    return PluckedString(hertz, length, 1.1, 12).Drive(1.6).Echo(0.085, 0.22);
}

Signal PowerChord(double hertz, double seconds) {
    constexpr double kMutedBelowSeconds = 0.15;
    const double length = seconds + 0.02;
    const Signal strings = Saw(length, hertz) + Saw(length, hertz * 1.498) * 0.8 + Saw(length, hertz * 2.005) * 0.5;
    // The order matters: treble is trimmed before the heavy drive so that the distortion stays
    // smooth, and the filters after it tame the lows and the harsh overtones that the drive
    // creates.
    const Signal amplifier = strings.LowPass(1600).Decay(1).Drive(14).HighPass(120).LowPass(3800, 1.2);
    // The test uses the written length, not the padded one: a note of 0.14 seconds is muted, one
    // of 0.15 rings in full.
    return seconds < kMutedBelowSeconds ? amplifier.LowPass({3200, 600}).Decay(1) : amplifier.Fade(0.003, 0.03);
}

Signal PickedBass(double hertz, double seconds) {
    const double length = seconds + 0.03;
    return (PluckedString(hertz, length, 0.9, 9) + Sine(length, hertz).Decay(length) * 0.25).Drive(1.5);
}

Signal SynthBass(double hertz, double seconds) {
    const Signal squelch = Saw(seconds, hertz).LowPass({1900, 600, 350}, 2.5);
    return (squelch + Sine(seconds, hertz) * 0.6).Shape({1, 0.7}).Fade(0.003, 0.025);
}

Signal Tuba(double hertz, double seconds) {
    return Saw(seconds + 0.04, hertz).LowPass({hertz * 3, hertz * 6, hertz * 4, hertz * 2}, 1.3).Fade(0.02, 0.08);
}

Signal Tom(double hertz, double) {
    // The pitch drops as the skin relaxes: a 100 Hz tom starts at 160 Hz and ends at 85.
    return Sine(0.3, {hertz * 1.6, hertz, hertz * 0.9, hertz * 0.85}).Decay().Drive(1.5) + Click(1800) * 0.3;
}

Signal Kick(double, double) {
    return Sine(0.22, {190, 72, 56, 50, 46, 44}).Decay(2.5).Drive(1.6) + Click(2600) * 0.3;
}

Signal Snare(double, double) {
    return Noise(0.2).BandPass(3200, 0.5).Decay(4.5) + Sine(0.11, {290, 190, 175}).Decay() * 0.9;
}

Signal Clap(double, double) {
    // Three quick bursts run into a longer one that starts at 0.028 seconds, like several hands
    // landing not quite together.
    const Signal hands = Noise(0.012).Decay(2).Repeat(3, 0.01) + Noise(0.16).Decay(5).At(0.028);
    return hands.BandPass(1400, 1.3);
}

Signal Rimshot(double, double) {
    return Knock(820);
}

Signal HiHat(double, double) {
    return Cymbal(0.06, 6500).Decay();
}

Signal OpenHat(double, double) {
    return Cymbal(0.26, 6000).Decay(2.5);
}

Signal Shaker(double, double) {
    return Noise(0.07).BandPass(6800, 1.6).Shape({0, 1, 0.4, 0.1, 0});
}

Signal Cowbell(double, double) {
    return (Square(0.2, 587) + Square(0.2, 880)).BandPass(1100, 2).Decay(5);
}

Signal Crash(double, double) {
    return Cymbal(1.5, 3200).Decay(4);
}

} // namespace gm::synth
