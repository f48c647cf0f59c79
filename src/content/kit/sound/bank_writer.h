#pragma once

#include <functional>
#include <string_view>

#include "content/kit/sound/signal.h"
#include "engine/sound/sound_bank.h"

namespace gm::synth {

struct Song;

using Recipe = std::function<Signal()>;
// Must fill `seconds` without fading. Steady tones join best when they make whole cycles in the loop's length.
using LoopRecipe = std::function<Signal(double seconds)>;

// Adjusts the event that was just added.
class EventWriter {
public:
    explicit EventWriter(SoundEventDescription& event) : _event(event) {}

    // Every clip is mastered to one loudness; this is the event's place in the mix.
    EventWriter& Gain(float gain);
    EventWriter& Voices(int count);
    // Never detuned: for anything with a melody.
    EventWriter& InTune();
    // Heard from across the level, and never crowded out.
    EventWriter& Prominent();
    // Heard only close by.
    EventWriter& Intimate();
    // Heard the same wherever it is played.
    EventWriter& Flat();

    // For loops: the parameter, how the last layer answers it, and a further layer.
    EventWriter& DrivenBy(SoundParameter parameter);
    EventWriter& Responds(SoundResponse gain, SoundResponse pitch = {});
    EventWriter& Layer(LoopRecipe recipe);

private:
    SoundEventDescription& _event;
};

// Adds recipes to a bank. Nothing is synthesised here: a recipe runs when its sound is first needed.
class BankWriter {
public:
    explicit BankWriter(SoundBank& bank) : _bank(bank) {}

    EventWriter Effect(std::string_view path, double seconds, Recipe recipe);
    EventWriter Loop(std::string_view path, double seconds, LoopRecipe recipe);
    EventWriter Interface(std::string_view path, double seconds, Recipe recipe);
    EventWriter Jingle(std::string_view path, double seconds, Recipe recipe);
    EventWriter PlainClip(std::string_view path, double seconds, Recipe recipe);
    // A song with combat tracks gets them as a second layer, raised by "enemyCount".
    EventWriter Music(std::string_view path, const Song& song);

private:
    EventWriter FlatOneShot(std::string_view path, SoundBus bus, double seconds, Recipe recipe);
    SoundEventDescription& OneShot(std::string_view path, double seconds, Recipe recipe);

    SoundBank& _bank;
};

} // namespace gm::synth
