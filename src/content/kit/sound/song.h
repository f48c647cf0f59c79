#pragma once

#include <string_view>
#include <vector>

#include "content/kit/sound/notation.h"
#include "engine/sound/sound_bank.h"

namespace gm::synth {

// One musician's place in the mix.
struct Player {
    Instrument Plays = nullptr;
    double Decibels = 0; // instruments are levelled first, so this is how loud one note is beside the others
    double Pan = 0;      // -1 is left
    double Reverb = 0.15;
    int LowestKey = 0; // where patterns are voiced (60 is middle C); 0 for drums
};

// What one player does for a section: a melody, or else a pattern over the section's chords (see notation.h).
struct Track {
    Player By;
    std::string_view Text;
    bool IsMelody = false;
    int Transpose = 0; // semitones
};

Track Melody(Player player, std::string_view notes, int transpose = 0);
Track Pattern(Player player, std::string_view pattern);

struct Section {
    std::string_view Chords; // one a bar
    std::vector<Track> Calm;
    std::vector<Track> Combat = {}; // played on top of the calm tracks
};

struct Song {
    double Tempo = 120; // beats a minute
    double Swing = 0;   // how late every second step falls, as a fraction of a step
    std::vector<Section> Sections;

    double StepSeconds() const;
    double Seconds() const;
    bool HasCombat() const;
};

enum class Mood { Calm, Combat };

// One layer in stereo. Whatever rings on past the end is heard at the start, so it loops without a seam.
SoundSamples RenderSong(const Song& song, Mood mood);

} // namespace gm::synth
