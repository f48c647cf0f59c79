/*
 * Checks the bank's sounds from two sides. On one, it renders the layers of each event and
 * measures their loudness, peak and length, along with the seam of a loop and the shortest length
 * of music. On the other, it builds every template, switched off, and looks up in the bank the
 * paths that its sound components name, then does the same for the files that the audio
 * serialization lists. Both sides meet in the bank's events.
 */
#include "content/kit/sound/mastering.h"
#include "content/sounds/game_sounds.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/car_civil_sound.h"
#include "gameplay/audio/car_enemy_sound.h"
#include "gameplay/audio/car_sound.h"
#include "gameplay/audio/resource_audio/audio_serialization.h"
#include "gameplay/audio/sound_cues.h"
#include "gameplay/audio/studio_event_emitter_controller.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

constexpr double kLoudnessTolerance = 2.5; // decibels
constexpr double kShortestTune = 45;       // seconds

// The step from a loop's last sample to its first should be no larger than those around it.
bool JoinsCleanly(const synth::Signal& loop) {
    constexpr int kNeighbours = 400;
    const auto stepAt = [&](int i) {
        return std::abs(loop.Samples[(i + 1) % loop.size()] - loop.Samples[i % loop.size()]);
    };
    // The step from the last index wraps to index 0: in a loop of 1000 samples, stepAt(999)
    // compares sample 999 with sample 0. The loop must hold more than 400 samples, so that seam -
    // i does not fall below 0.
    const int seam = loop.size() - 1;
    // Starts above zero so that a seam between silent samples still has some room: there a step of
    // up to 0.0012 passes.
    float largest = 0.001f;
    for (int i = 1; i <= kNeighbours; ++i)
        largest = std::max({largest, stepAt(seam - i), stepAt(seam + i)});
    return stepAt(seam) <= largest * 1.2f;
}

// Runs once per layer, so a layer must meet the loudness and length by itself, not just in the mix
// with others.
void CheckClip(const SoundEventDescription& event, const SoundSamples& samples) {
    const synth::Signal clip = synth::ToSignal(samples);
    const bool isMusic = event.Bus == SoundBus::Music;
    const double offBy = synth::Loudness(clip) - (isMusic ? synth::kMusicLoudness : synth::kEffectLoudness);
    const auto [lowest, highest] = std::ranges::minmax(samples.Data);
    Require(std::abs(offBy) < kLoudnessTolerance, "{} is {:.1f} dB off its bus's loudness", event.Path, offBy);
    // Full scale is 32767, so the limit is about 31128.65: a peak of 31128 passes and 31129 fails.
    // Comparing as int lets -32768 be negated to 32768, which int16_t cannot hold.
    Require(std::max<int>(highest, -lowest) < 0.95 * std::numeric_limits<int16_t>::max(), "{} clips", event.Path);
    Require(std::abs(clip.Seconds() - event.Seconds) < 0.001, "{} is not as long as it says", event.Path);
    Require(!event.Loops || JoinsCleanly(clip), "{} clicks where it loops", event.Path);
    Require(!isMusic || event.Seconds >= kShortestTune, "{} is too short for a tune", event.Path);
}

void CheckEveryClip(Session&) {
    for (const SoundEventDescription& event : GameSounds().events()) {
        for (const SoundLayer& layer : event.Layers)
            CheckClip(event, layer.Render());
    }
}

void RequireSounds(const Component& owner, std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths)
        Require(Sound::FindEvent(path) != nullptr, "{} names no sound of the bank: \"{}\"", owner.Describe(), path);
}

// Searches with Include::Inactive because CheckPaths switches the root off before handing it over.
void CheckSoundsBelow(const Node& root) {
    for (const auto& emitter : root.GetAllInChildren<SoundEmitter>(Include::Inactive))
        RequireSounds(*emitter, {emitter->Path()});
    for (const auto& cue : root.GetAllInChildren<vexol_Sound_play_oneShot>(Include::Inactive))
        RequireSounds(*cue, {cue->audioEvent});
    for (const auto& enemy : root.GetAllInChildren<CarEnemySound>(Include::Inactive))
        RequireSounds(*enemy, {enemy->refSound_Idle, enemy->refSound_Attack, enemy->refSound_Dead});
    for (const auto& civil : root.GetAllInChildren<CarCivilSound>(Include::Inactive))
        RequireSounds(*civil, {civil->refSound_Idle, civil->refSound_Dead});
    for (const auto& player : root.GetAllInChildren<CarSound>(Include::Inactive)) {
        for (const CarSound::Referenses& reference : player->Refernce)
            RequireSounds(*player, {reference._referenceSound});
    }
    for (const auto& ramp : root.GetAllInChildren<StudioEventEmitterController>(Include::Inactive)) {
        Require(ramp->studioEventEmitter && ramp->studioEventEmitter->FindParameter(ramp->param).IsValid(),
                "{} needs an emitter whose sound has the parameter \"{}\"", ramp->Describe(), ramp->param);
    }
}

void CheckPaths(Session&) {
    for (const std::string& path : Templates::Paths()) {
        Node& object = Templates::Load(path).InstantiateWith([](Node& root) { root.SetActive(false); });
        CheckSoundsBelow(object);
        object.DestroyNow();
    }
    // The folder and the name are joined as they stand, so fullPath must bring its own separator
    // at the end.
    for (const ZPRN::AudioFile& file : ZPRN::AudioSerialization::Load().files)
        Require(Sound::FindEvent(file.fullPath + file.fileName) != nullptr, "the listed clip {} is not in the bank",
                file.fileName);
}

const Registered<Rule> kClips("sounds/clips", {.Check = CheckEveryClip, .Seconds = 4});
const Registered<Rule> kPaths("sounds/paths", {CheckPaths});

} // namespace
} // namespace gm::lab
