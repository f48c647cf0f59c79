#pragma once

#include "content/kit/sound/signal.h"

namespace gm::synth {

// Plays one note that is held for `seconds`; it may ring on after that.
using Instrument = Signal (*)(double hertz, double seconds);

Signal Brass(double hertz, double seconds);
Signal Whistle(double hertz, double seconds);
Signal Theremin(double hertz, double seconds);
Signal ChipLead(double hertz, double seconds);
Signal Marimba(double hertz, double seconds);
Signal Glockenspiel(double hertz, double seconds);
Signal ElectricPiano(double hertz, double seconds);
Signal Organ(double hertz, double seconds);
Signal Strings(double hertz, double seconds);
Signal Clavinet(double hertz, double seconds);
Signal TwangGuitar(double hertz, double seconds);
Signal PowerChord(double hertz, double seconds); // an overdriven guitar: root, fifth and octave
Signal PickedBass(double hertz, double seconds);
Signal SynthBass(double hertz, double seconds);
Signal Tuba(double hertz, double seconds);
Signal Tom(double hertz, double seconds);

// These take no notice of the note.
Signal Kick(double, double);
Signal Snare(double, double);
Signal Clap(double, double);
Signal Rimshot(double, double);
Signal HiHat(double, double);
Signal OpenHat(double, double);
Signal Shaker(double, double);
Signal Cowbell(double, double);
Signal Crash(double, double);

} // namespace gm::synth
