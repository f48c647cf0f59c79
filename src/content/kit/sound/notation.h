#pragma once

#include <string_view>
#include <vector>

#include "content/kit/sound/instruments.h"

// Music written as text. Time is counted in steps, sixteen to the bar. Mistakes throw std::invalid_argument.
namespace gm::synth {

inline constexpr int kStepsPerBar = 16;

struct Note {
    int Step = 0;
    int Steps = 1;
    int Key = 60; // semitones; 60 is middle C
    double Force = 1;
};

struct Phrase {
    std::vector<Note> Notes;
    int Steps = 0;
};

double HertzOf(int key);

// "E4:2 G4 r:4 C5+E5:8 | ...": a note lasts the steps after its colon, or as long as the one before it. "r" rests,
// "+" joins a chord, and "|" must fall on a bar line.
Phrase ReadMelody(std::string_view text);

// An accompaniment: `pattern` has one character a step and repeats under `chords` ("Em C G7 Dmaj7", one a bar).
//   1 3 5 7 8   that degree of the chord, whose root is the first at or above `lowestKey`
//   x o         the whole chord, loud or soft; a drum, whose `lowestKey` is 0, is hit once
//   - .         hold, rest (spaces and "|" are for the eye)
Phrase ReadPattern(std::string_view pattern, std::string_view chords, int lowestKey);
int CountBars(std::string_view chords);

// Plays a melody by itself, for jingles and chimes.
Signal Play(Instrument instrument, double stepSeconds, std::string_view melody);

} // namespace gm::synth
