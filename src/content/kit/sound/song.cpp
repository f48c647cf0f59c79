/*
 * Renders one mood of a Song as a looping stereo buffer. RenderSong reads each section's tracks
 * into notes, shifts them by the steps of the sections before and records them on a Tape, which
 * synthesises each distinct note once and stores takes that point to it. When all the notes are
 * in, Master measures the loudest stretch and mixes the loop in order, through one hall for each
 * side. Takes also point to the song's players, so the song must outlive the tape.
 */
#include "content/kit/sound/song.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "content/kit/sound/mastering.h"
#include "content/kit/sound/oscillators.h"
#include "content/kit/sound/reverb.h"

namespace gm::synth {
namespace {

constexpr double kHallSeconds = 1.5;
constexpr double kLegato = 0.92; // the part of its written length that a note is held
constexpr int kStretchLength = SampleCount(kHallSeconds);

// Collects notes on a loop, then mixes it a stretch at a time: whole, it would take tens of megabytes.
class Tape {
public:
    explicit Tape(const Song& song) : _song(song), _length(SampleCount(song.Seconds())) {}

    void Record(const Player& player, const Note& note) {
        const double humanForce = note.Force * _dice.Between(0.88, 1);
        // Odd steps come late: at tempo 120 a step is 0.125 s, and a swing of 0.2 moves step 3
        // from 0.375 to 0.4 s.
        const double swing = note.Step % 2 == 1 ? _song.Swing : 0;
        const int start = SampleCount((note.Step + swing) * _song.StepSeconds());
        // Keeping the sound's address is possible because a std::map doesn't move its elements
        // when others are inserted. Decibels become a factor: -6 is about 0.5.
        Take take{&SoundOf(player.Plays, note), &player, start, humanForce * std::pow(10, player.Decibels / 20)};
        _takes.push_back(take);
        // In a loop of 96000 samples, a sound of 10000 that starts at 90000 has 4000 left over.
        // The copy starts at -6000, so those 4000 open the loop.
        take.Start -= _length; // the same note, the time round before
        _takes.push_back(take);
    }

    SoundSamples Master() const {
        // Measured before pan and reverb. If the loudest stretch lies 4 dB below the target, the
        // gain is 10^(4/20), about 1.58.
        const double gain = std::pow(10, (kMusicLoudness - LoudestMoment()) / 20);
        Reverb leftHall(kHallSeconds, 1.3);
        Reverb rightHall(kHallSeconds, 1.41);
        SoundSamples samples{kSampleRate, 2, {}};
        samples.Data.reserve(2 * static_cast<size_t>(_length));
        // The stretch before the start only fills the halls with the end of the tune.
        for (int start = -kStretchLength; start < _length; start += kStretchLength) {
            // Both halls get the same mono send. They carry their ringing from one stretch to the
            // next, so each must reflect every stretch once, in order.
            const Signal send = Mix(start, [&](const Player& by) { return gain * by.Reverb; });
            // The squares of the two pan gains add up to 2, so power stays even across the stereo
            // field: both are 1 in the middle, and at -1 left is 1.41 and right 0.
            const Signal left =
                Mix(start, [&](const Player& by) { return gain * std::sqrt(1 - by.Pan); }) + leftHall.Reflect(send);
            const Signal right =
                Mix(start, [&](const Player& by) { return gain * std::sqrt(1 + by.Pan); }) + rightHall.Reflect(send);
            if (start >= 0)
                AppendStereo(samples, left, right);
        }
        return samples;
    }

private:
    struct Take {
        const Signal* Sound;
        const Player* By;
        int Start; // samples
        double Gain;
    };

    Signal Mix(int start, const std::function<double(const Player&)>& gainOf) const {
        Signal mix;
        mix.Samples.resize(std::min(kStretchLength, _length - start));
        for (const Take& take : _takes) {
            // Negative when the sound began before this stretch. A take at 40000 with 20000
            // samples, in the stretch from 48000, has offset -8000: it fills 0 to 11999, reading
            // from its sample 8000. A take outside the stretch leaves the loop empty.
            const int offset = take.Start - start;
            const int end = std::min(offset + take.Sound->size(), mix.size());
            const float gain = static_cast<float>(take.Gain * gainOf(*take.By));
            for (int i = std::max(offset, 0); i < end; ++i)
                mix.Samples[i] += take.Sound->Samples[i - offset] * gain;
        }
        return mix;
    }

    double LoudestMoment() const {
        double loudest = -std::numeric_limits<double>::infinity();
        for (int start = 0; start < _length; start += kStretchLength)
            loudest = std::max(loudest, Loudness(Mix(start, [](const Player&) { return 1.0; })));
        return loudest;
    }

    // A tune repeats few notes many times, so each is synthesised once.
    const Signal& SoundOf(Instrument instrument, const Note& note) {
        // A new entry is an empty Signal, which marks it as not yet made. Force is left out of the
        // key because it goes into the take's gain.
        Signal& sound = _sounds[{reinterpret_cast<uintptr_t>(instrument), note.Key, note.Steps}];
        if (sound.Samples.empty()) {
            sound = instrument(HertzOf(note.Key), note.Steps * _song.StepSeconds() * kLegato);
            // Brings each sound to a loudness of 0, the common level that a player's Decibels
            // count from.
            sound = sound * std::pow(10, -Loudness(sound) / 20);
        }
        return sound;
    }

    const Song& _song;
    int _length; // samples
    std::vector<Take> _takes;
    Dice _dice{1};
    std::map<std::tuple<uintptr_t, int, int>, Signal> _sounds;
};

Phrase Read(const Track& track, const Section& section) {
    if (!track.IsMelody) {
        return ReadPattern(track.Text, section.Chords, track.By.LowestKey);
    }
    Phrase melody = ReadMelody(track.Text);
    // A melody brings its own length, which could drift from the chords; a pattern is read against
    // them.
    if (melody.Steps != CountBars(section.Chords) * kStepsPerBar) {
        throw std::invalid_argument("A melody must be as long as its section: " + std::string(track.Text));
    }
    return melody;
}

} // namespace

Track Melody(Player player, std::string_view notes, int transpose) {
    return {player, notes, true, transpose};
}

Track Pattern(Player player, std::string_view pattern) {
    return {player, pattern};
}

double Song::StepSeconds() const {
    constexpr int kStepsPerBeat = 4;
    return 60 / Tempo / kStepsPerBeat;
}

double Song::Seconds() const {
    int bars = 0;
    for (const Section& section : Sections) {
        bars += CountBars(section.Chords);
    }
    return bars * kStepsPerBar * StepSeconds();
}

bool Song::HasCombat() const {
    return std::ranges::any_of(Sections, [](const Section& section) { return !section.Combat.empty(); });
}

SoundSamples RenderSong(const Song& song, Mood mood) {
    Tape tape(song);
    int sectionStart = 0;
    for (const Section& section : song.Sections) {
        for (const Track& track : mood == Mood::Calm ? section.Calm : section.Combat) {
            for (Note note : Read(track, section).Notes) {
                note.Step += sectionStart;
                // Must come before Record, which picks both the pitch and the stored sound by the
                // key.
                note.Key += track.Transpose;
                tape.Record(track.By, note);
            }
        }
        // Advances whether or not the mood has tracks here, so the calm and combat layers stay
        // aligned.
        sectionStart += CountBars(section.Chords) * kStepsPerBar;
    }
    return tape.Master();
}

} // namespace gm::synth
