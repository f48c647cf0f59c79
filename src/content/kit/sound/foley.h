#pragma once

#include <string_view>

#include "content/kit/sound/oscillators.h"

// Ready-made noises that recipes are layered from. Each peaks at 1.
namespace gm::synth {

// Things that are struck.
Signal Click(double hertz);
Signal Thump(double seconds, double hertz);
Signal Knock(double hertz); // wood
Signal Clank(double seconds, double hertz);
Signal Bell(double seconds, double hertz);
Signal Boing(double seconds, double hertz);
Signal Pop(double hertz);

// Things that break.
Signal Crunch(double seconds, double hertz);
Signal Debris(double seconds, double hertz, int pieces); // scrap raining down
Signal Blast(double seconds, double hertz);              // `hertz` is the body: 45 is huge, 140 a firecracker
Signal Gunshot(double seconds, double hertz);
Signal Splat(double seconds, double hertz);

// Air, fire, water and current.
Signal Whoosh(double seconds, const Contour& hertz);
Signal Hiss(double seconds, double hertz);
Signal Rumble(double seconds, double hertz);
Signal Flames(double seconds, double hertz);
Signal Bubbles(double seconds, double hertz, int count);
Signal Arc(double seconds, double hertz);
Signal Zap(double seconds, const Pitch& pitch);
Signal Sparkle(double seconds, double hertz);

// Machines.
Signal Motor(double seconds, const Pitch& firingRate, double brightness);
Signal Servo(double seconds, const Pitch& pitch);
Signal Ratchet(int teeth, double everySeconds, double hertz);
Signal Grind(double seconds, double hertz);
Signal Horn(double seconds, const Pitch& pitch, double interval = 1.26);
Signal Beep(double seconds, double hertz);

// Throats. `vowels` are the mouth's shapes in order, from "aeiou": "uao" is a "wow".
Signal Voice(double seconds, const Pitch& pitch, std::string_view vowels, double throatSize = 1);
Signal Growl(double seconds, const Pitch& pitch, std::string_view vowels, double throatSize = 1.3);

} // namespace gm::synth
