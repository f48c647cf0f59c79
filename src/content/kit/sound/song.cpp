#include "content/kit/sound/song.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "content/kit/sound/mastering.h"
#include "content/kit/sound/oscillators.h"

namespace gm::synth {
namespace {

constexpr double kHallSeconds = 1.5;
constexpr double kLegato = 0.92; // the part of its written length that a note is held

// Mixes notes onto a loop. A tune repeats few notes many times, so each is synthesised once.
class Tape {
public:
    explicit Tape(const Song& song) : _song(song), _left(song.Seconds()), _right(_left), _reverbSend(_left) {}

    void Record(const Player& player, const Note& note) {
        const Signal& sound = SoundOf(player.Plays, note);
        const double humanForce = note.Force * _dice.Between(0.88, 1);
        const double gain = humanForce * std::pow(10, player.Decibels / 20);
        const double angle = (player.Pan + 1) * std::numbers::pi / 4;
        const double swing = note.Step % 2 == 1 ? _song.Swing : 0;
        const int start = SampleCount((note.Step + swing) * _song.StepSeconds());
        AddWrapped(_left, sound, start, gain * std::cos(angle));
        AddWrapped(_right, sound, start, gain * std::sin(angle));
        AddWrapped(_reverbSend, sound, start, gain * player.Reverb);
    }

    SoundSamples Master() && {
        const Signal send =
            Filtered(std::move(_reverbSend), FilterKind::HighPass, 250, 0.7) + Signal(_song.Seconds() + kHallSeconds);
        AddWrapped(_left, Reverberation(send, kHallSeconds, 1.3), 0, 1);
        AddWrapped(_right, Reverberation(send, kHallSeconds, 1.41), 0, 1);
        return MasterMusic(std::move(_left), std::move(_right));
    }

private:
    static void AddWrapped(Signal& loop, const Signal& sound, int start, double gain) {
        const int beforeEnd = std::min(sound.size(), loop.size() - start);
        for (int i = 0; i < beforeEnd; ++i) {
            loop.Samples[start + i] += sound.Samples[i] * static_cast<float>(gain);
        }
        for (int i = beforeEnd; i < sound.size(); ++i) {
            loop.Samples[i - beforeEnd] += sound.Samples[i] * static_cast<float>(gain);
        }
    }

    const Signal& SoundOf(Instrument instrument, const Note& note) {
        Signal& sound = _sounds[{reinterpret_cast<uintptr_t>(instrument), note.Key, note.Steps}];
        if (sound.Samples.empty()) {
            sound = instrument(HertzOf(note.Key), note.Steps * _song.StepSeconds() * kLegato);
            sound = sound * std::pow(10, -Loudness(sound) / 20);
        }
        return sound;
    }

    const Song& _song;
    Signal _left;
    Signal _right;
    Signal _reverbSend;
    Dice _dice{1};
    std::map<std::tuple<uintptr_t, int, int>, Signal> _sounds;
};

Phrase Read(const Track& track, const Section& section) {
    if (!track.IsMelody) {
        return ReadPattern(track.Text, section.Chords, track.By.LowestKey);
    }
    Phrase melody = ReadMelody(track.Text);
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
                note.Key += track.Transpose;
                tape.Record(track.By, note);
            }
        }
        sectionStart += CountBars(section.Chords) * kStepsPerBar;
    }
    return std::move(tape).Master();
}

} // namespace gm::synth
