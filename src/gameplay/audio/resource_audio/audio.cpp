/*
 * Forwards static calls to the single AudioManager and keeps no state of its own. What it adds are
 * default volumes, looked up at the time of each call, and random choice from a list of names. The
 * random variants check for an empty list, then Draw a name and go through the ordinary play
 * calls, so they use the default volume.
 */
#include "gameplay/audio/resource_audio/audio.h"

#include "gameplay/audio/resource_audio/audio_manager.h"

namespace gm {
namespace {

ZPRN::AudioManager& Manager() {
    return ZPRN::AudioManager::instance();
}

} // namespace

float Audio::soundVolume() {
    return Manager().soundVolume();
}

bool Audio::paused() {
    return Manager().paused();
}

bool Audio::pausedBackground() {
    return Manager().pausedBackground();
}

bool Audio::soundEnabled() {
    return Manager().soundEnabled();
}

bool Audio::musicEnabled() {
    return Manager().musicEnabled();
}

bool Audio::isBackgroundMusicPlaying() {
    return Manager().isBackgroundMusicPlaying();
}

void Audio::SetSoundEnabled(bool enabled) {
    Manager().SetSoundEnabled(enabled);
}

void Audio::SetMusicEnabled(bool enabled) {
    Manager().SetMusicEnabled(enabled);
}

Audio::Id Audio::Play(std::string_view fileName, std::optional<float> volume, bool loop, bool async) {
    // Only a missing volume is replaced; an explicit 0 is passed on as it is.
    return Manager().Play(fileName, volume.value_or(soundVolume()), loop, async);
}

Audio::Id Audio::PlayAsync(std::string_view fileName, std::optional<float> volume, bool loop) {
    return Play(fileName, volume, loop, false);
}

Audio::Id Audio::PlayRandom(Names names) {
    // The check must come before Draw, which has nothing to index in an empty list. The caller
    // then gets an empty id.
    return names.empty() ? std::nullopt : Play(Draw(names));
}

Audio::Id Audio::PlayAsyncRandom(Names names) {
    return names.empty() ? std::nullopt : PlayAsync(Draw(names));
}

void Audio::Pause() {
    Manager().Pause();
}

void Audio::Resume() {
    Manager().Resume();
}

void Audio::Stop(Id id) {
    // An empty id means everything, so passing on the result of a play call that gave no id stops
    // all sounds, not none.
    id ? Manager().Stop(*id) : Manager().StopAll();
}

bool Audio::IsSoundPlaying(std::string_view id) {
    return Manager().IsSoundPlaying(id);
}

void Audio::PlayBackgroundMusic(std::string fileName, std::optional<float> volume, bool loop) {
    // The fallback here is the music volume, where Play uses the sound volume.
    Manager().PlayBackgroundMusic(std::move(fileName), volume.value_or(Manager().musicVolume()), loop);
}

void Audio::PlayBackgroundMusicRandom(Names names) {
    if (!names.empty())
        PlayBackgroundMusic(Draw(names));
}

void Audio::PauseBackgroundMusic() {
    Manager().PauseBackgroundMusic();
}

void Audio::ResumeBackgroundMusic() {
    Manager().ResumeBackgroundMusic();
}

void Audio::StopBackgroundMusic() {
    Manager().StopBackgroundMusic();
}

const std::string& Audio::Draw(Names names) {
    // Needs at least one name, and relies on Range leaving out its upper bound: three names give
    // an index from 0 to 2. The result refers to the caller's own string and lasts no longer than
    // that does.
    return names[Random().Range(0, static_cast<int>(names.size()))];
}

} // namespace gm
