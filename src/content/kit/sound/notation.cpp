/*
 * Parses musical text into Phrases of timed notes, and plays melodies. ReadMelody takes named
 * notes with lengths, while ReadPattern lays a repeating step grid over a list of chords. Both
 * break text up with Split and read note letters with TakePitchClass, which shortens the view it
 * is given so that the caller can parse the rest. Reject throws with the offending text.
 */
#include "content/kit/sound/notation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace gm::synth {
namespace {

constexpr int kOctave = 12;
constexpr double kSoftForce = 0.5;

struct ChordKind {
    std::string_view Suffix;
    int Third, Fifth, Seventh;
    bool SoundsSeventh;
};

// Intervals are semitones above the root. A kind whose last field is false leaves its seventh out
// of whole chords, yet the symbol '7' still plays it: under "C" that is A, 9 semitones up.
constexpr std::array<ChordKind, 6> kChordKinds = {{
    {"", 4, 7, 9, false}, // a plain major chord's "7" is the sixth, which keeps walking basses in key
    {"m", 3, 7, 10, false},
    {"7", 4, 7, 10, true},
    {"m7", 3, 7, 10, true},
    {"maj7", 4, 7, 11, true},
    {"dim", 3, 6, 9, false},
}};

struct Chord {
    int Root; // 0 is C
    ChordKind Kind;
};

[[noreturn]] void Reject(std::string_view problem, std::string_view text) {
    throw std::invalid_argument(std::string(problem) + ": " + std::string(text));
}

// `separators` is a set of characters. Runs of them count as one, so no word is empty and blank
// text gives no words. At the last word `end` is npos: substr then takes the rest and the next
// search ends the loop.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

// Consumes a letter and its accidental from the front of `text`.
int TakePitchClass(std::string_view& text) {
    // A letter's position in this string is its distance from C in semitones: E is at 4, F at 5.
    // `text` must not be empty.
    const size_t natural = std::string_view("C.D.EF.G.A.B").find(text.front());
    if (natural == std::string_view::npos) {
        Reject("Not a note", text);
    }
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(std::abs(accidental));
    // May fall outside 0..11: "Cb" gives -1 and "B#" gives 12. ReadKey then lands in the
    // neighbouring octave, so "Cb4" is 59, the same key as "B3".
    return static_cast<int>(natural) + accidental;
}

int ReadKey(std::string_view name) {
    const int pitchClass = TakePitchClass(name);
    // "C4" gives 0 + 12 * 5 = 60 and "A4" gives 69. A missing octave makes stoi throw.
    return pitchClass + kOctave * (std::stoi(std::string(name)) + 1);
}

Chord ReadChord(std::string_view name) {
    const int root = TakePitchClass(name);
    // What is left after the root must match a suffix exactly: "Dmaj7" leaves "maj7", and "C"
    // leaves the empty suffix of a major chord.
    const auto kind = std::ranges::find(kChordKinds, name, &ChordKind::Suffix);
    if (kind == kChordKinds.end()) {
        Reject("Not a kind of chord", name);
    }
    return {root, *kind};
}

int FirstAtOrAbove(int lowestKey, int pitchClass) {
    // The remainder is taken twice because % keeps the sign of a negative number. For C above key
    // 40, -40 % 12 is -4, which becomes 8 and gives 48.
    return lowestKey + ((pitchClass - lowestKey) % kOctave + kOctave) % kOctave;
}

// Every tone is folded into one octave, so that changes of chord move by small steps.
std::vector<int> Voicing(const Chord& chord, int lowestKey) {
    std::vector<int> keys = {0, chord.Kind.Third, chord.Kind.Fifth};
    if (chord.Kind.SoundsSeventh) {
        keys.push_back(chord.Kind.Seventh);
    }
    for (int& key : keys) {
        // With `lowestKey` 60, G7 becomes 67, 71, 62, 65: within an octave, but not in ascending
        // order.
        key = FirstAtOrAbove(lowestKey, chord.Root + key);
    }
    return keys;
}

std::vector<int> KeysOf(char symbol, const Chord& chord, int lowestKey) {
    // Single degrees are counted up from this root and not folded, so unlike a voicing they can
    // pass the octave above `lowestKey`.
    const int root = FirstAtOrAbove(lowestKey, chord.Root);
    switch (symbol) {
    case '.': return {};
    case '1': return {root};
    case '3': return {root + chord.Kind.Third};
    case '5': return {root + chord.Kind.Fifth};
    case '7': return {root + chord.Kind.Seventh};
    case '8': return {root + kOctave};
    case 'x':
    case 'o': return lowestKey == 0 ? std::vector{0} : Voicing(chord, lowestKey);
    default: Reject("Not a step of a pattern", {&symbol, 1});
    }
}

} // namespace

// Equal temperament: 12 keys double the frequency, so 69 is 440 Hz and 81 is 880.
double HertzOf(int key) {
    constexpr int kConcertA = 69;
    return 440 * std::exp2(static_cast<double>(key - kConcertA) / kOctave);
}

Phrase ReadMelody(std::string_view text) {
    Phrase phrase;
    // Lives outside the loop so that a length carries over to later words, including across rests
    // and bar lines.
    int steps = 1;
    for (std::string_view word : Split(text, " ")) {
        if (word == "|") {
            if (phrase.Steps % kStepsPerBar != 0) {
                Reject("A bar is not full near step " + std::to_string(phrase.Steps), text);
            }
            continue;
        }
        const auto keysAndLength = Split(word, ":");
        if (keysAndLength.size() > 1) {
            steps = std::stoi(std::string(keysAndLength[1]));
        }
        // Treating 'r' as a separator makes a rest yield no names, while its steps still advance
        // the time below. The notes of a chord share one start.
        for (std::string_view name : Split(keysAndLength[0], "+r")) {
            phrase.Notes.push_back({phrase.Steps, steps, ReadKey(name)});
        }
        phrase.Steps += steps;
    }
    return phrase;
}

Phrase ReadPattern(std::string_view pattern, std::string_view chords, int lowestKey) {
    std::string grid(pattern);
    std::erase_if(grid, [](char symbol) { return symbol == ' ' || symbol == '|'; });
    if (grid.empty() || grid.size() % kStepsPerBar != 0) {
        Reject("A pattern must fill whole bars", pattern);
    }
    const auto chordNames = Split(chords, " |");
    // The chords set the length, not the pattern: a one-bar pattern under four chords is played
    // four times.
    Phrase phrase{{}, static_cast<int>(chordNames.size()) * kStepsPerBar};
    for (int step = 0; step < phrase.Steps; ++step) {
        const char symbol = grid[step % grid.size()];
        if (symbol == '-') {
            continue;
        }
        int steps = 1;
        // The count wraps round the grid, so a last note can be held into the next repeat if the
        // pattern opens with '-'. It must stop, since the symbol at `step` itself is not '-'. A
        // held note keeps the chord it began on.
        while (grid[(step + steps) % grid.size()] == '-') {
            ++steps;
        }
        for (int key : KeysOf(symbol, ReadChord(chordNames[step / kStepsPerBar]), lowestKey)) {
            phrase.Notes.push_back({step, steps, key, symbol == 'o' ? kSoftForce : 1});
        }
    }
    return phrase;
}

// Splits as ReadPattern does, so the count matches the bars of its phrase.
int CountBars(std::string_view chords) {
    return static_cast<int>(Split(chords, " |").size());
}

Signal Play(Instrument instrument, double stepSeconds, std::string_view melody) {
    Signal played;
    for (const Note& note : ReadMelody(melody).Notes) {
        played.Add(instrument(HertzOf(note.Key), note.Steps * stepSeconds), note.Step * stepSeconds);
    }
    // Levelled once at the end, because ringing notes overlap and add up.
    return played.Level(1);
}

} // namespace gm::synth
