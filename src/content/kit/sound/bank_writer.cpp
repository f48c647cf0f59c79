/*
 * Describes sounds to a bank as events whose layers are functions that render them later.
 * BankWriter adds an event, fills in the defaults of its category and returns an EventWriter on
 * that same event, so chained calls override those defaults and the last call wins.
 */
#include "content/kit/sound/bank_writer.h"

#include "content/kit/sound/mastering.h"
#include "content/kit/sound/song.h"

namespace gm::synth {

EventWriter& EventWriter::Gain(float gain) {
    _event.Gain = gain;
    return *this;
}

EventWriter& EventWriter::Voices(int count) {
    _event.MaxVoices = count;
    return *this;
}

EventWriter& EventWriter::InTune() {
    _event.PitchSpread = 0;
    return *this;
}

// The importance of 3 is below the 10 of flat one-shots, so calling this on one of those lowers
// it.
EventWriter& EventWriter::Prominent() {
    _event.NearDistance = 18;
    _event.FarDistance = 80;
    _event.Importance = 3;
    return *this;
}

EventWriter& EventWriter::Intimate() {
    _event.NearDistance = 3;
    _event.FarDistance = 22;
    return *this;
}

EventWriter& EventWriter::Flat() {
    _event.Placed = false;
    return *this;
}

// Replaces the whole list, so a second call drops the first parameter.
EventWriter& EventWriter::DrivenBy(SoundParameter parameter) {
    _event.Parameters = {std::move(parameter)};
    return *this;
}

// Works on the last layer, so call it right after the Layer it is meant for. Leaving out `pitch`
// resets that layer's pitch response.
EventWriter& EventWriter::Responds(SoundResponse gain, SoundResponse pitch) {
    _event.Layers.back().Gain = gain;
    _event.Layers.back().Pitch = pitch;
    return *this;
}

EventWriter& EventWriter::Layer(LoopRecipe recipe) {
    // The length is copied out because the layer runs later, when this writer may be gone. The
    // event's Seconds must therefore be set before a layer is added. The recipe is asked for the
    // overlap on top, and MasterLoop receives the longer signal with the loop's true length.
    const double seconds = _event.Seconds;
    _event.Layers.push_back({[=] { return MasterLoop(recipe(seconds + kLoopOverlapSeconds), seconds); }});
    return *this;
}

EventWriter BankWriter::Effect(std::string_view path, double seconds, Recipe recipe) {
    SoundEventDescription& event = OneShot(path, seconds, std::move(recipe));
    event.PitchSpread = 0.06f;
    event.Gain = 0.8f;
    return EventWriter(event);
}

// Seconds is set before Layer is called, which reads it.
EventWriter BankWriter::Loop(std::string_view path, double seconds, LoopRecipe recipe) {
    SoundEventDescription& event = _bank.Add(path);
    event.Seconds = static_cast<float>(seconds);
    event.Loops = true;
    event.PitchSpread = 0.03f;
    event.MaxVoices = 2;
    event.Gain = 0.4f;
    return EventWriter(event).Layer(std::move(recipe));
}

EventWriter BankWriter::Interface(std::string_view path, double seconds, Recipe recipe) {
    return FlatOneShot(path, SoundBus::Ui, seconds, std::move(recipe)).Gain(0.6f);
}

EventWriter BankWriter::Jingle(std::string_view path, double seconds, Recipe recipe) {
    return FlatOneShot(path, SoundBus::MusicOverlay, seconds, std::move(recipe)).Voices(1);
}

EventWriter BankWriter::PlainClip(std::string_view path, double seconds, Recipe recipe) {
    return FlatOneShot(path, SoundBus::None, seconds, std::move(recipe));
}

// The layers hold the song by reference, so it must live as long as they may still be rendered.
EventWriter BankWriter::Music(std::string_view path, const Song& song) {
    SoundEventDescription& event = _bank.Add(path);
    event.Bus = SoundBus::Music;
    event.Seconds = static_cast<float>(song.Seconds());
    event.Loops = true;
    event.Placed = false;
    event.Gain = 0.75f;
    event.FadeSeconds = 0.5f;
    event.Importance = 1000;
    event.RenderAhead = false;
    event.Layers.push_back({[&song] { return RenderSong(song, Mood::Calm); }});
    if (song.HasCombat()) {
        event.Parameters.push_back({.Name = "enemyCount"});
        // The calm layer's gain is set while it is still the last one; after the next push, back()
        // would be the combat layer.
        event.Layers.back().Gain = {0.85f, 0.7f};
        event.Layers.push_back({.Render = [&song] { return RenderSong(song, Mood::Combat); }, .Gain = {0, 0.9f}});
    }
    return EventWriter(event);
}

EventWriter BankWriter::FlatOneShot(std::string_view path, SoundBus bus, double seconds, Recipe recipe) {
    SoundEventDescription& event = OneShot(path, seconds, std::move(recipe));
    event.Bus = bus;
    event.Importance = 10;
    return EventWriter(event).Flat();
}

// The recipe and its length are copied into the layer, so nothing of the caller's needs to stay
// alive except what the recipe itself refers to.
SoundEventDescription& BankWriter::OneShot(std::string_view path, double seconds, Recipe recipe) {
    SoundEventDescription& event = _bank.Add(path);
    event.Seconds = static_cast<float>(seconds);
    event.Layers.push_back({[=] { return MasterOneShot(recipe(), seconds); }});
    return event;
}

} // namespace gm::synth
