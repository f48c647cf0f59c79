/*
 * Drives one sound of the SoundSystem through a handle, which each method looks up anew instead of
 * keeping a pointer. When the lookup gives null, Pause and Stop do nothing, and IsPlaying and
 * IsPaused are both false.
 */
#include "engine/sound/clip_source.h"

#include "engine/sound/sound_system.h"

namespace gm {

bool ClipSource::LoadClip(std::string_view path) {
    Stop();
    _clip = SoundSystem::Current().FindEvent(path);
    return HasClip();
}

std::string_view ClipSource::ClipName() const {
    // A path without a slash is returned whole, as npos + 1 wraps to 0. The view points into the
    // bank's own string and is good only as long as that is.
    return _clip ? std::string_view(_clip->Path).substr(_clip->Path.rfind('/') + 1) : std::string_view();
}

void ClipSource::SetVolume(float volume) {
    // Kept here for later plays as well as set on the current sound.
    _volume = Clamp01(volume);
    if (SoundInstance* sound = SoundSystem::Current().Find(_sound))
        sound->Volume = _volume;
}

void ClipSource::Play() {
    if (IsPaused()) {
        SoundSystem::Current().Find(_sound)->Paused = false;
    } else if (_clip) {
        // Playing again while the sound runs stops it and starts over.
        Stop();
        SoundInstance& sound = *SoundSystem::Current().Start(_clip->Path);
        sound.Loops = Loops;
        sound.Volume = _volume;
        _sound = sound.Handle;
    }
}

void ClipSource::Pause() {
    if (SoundInstance* sound = SoundSystem::Current().Find(_sound))
        sound->Paused = true;
}

void ClipSource::Stop() {
    if (SoundInstance* sound = SoundSystem::Current().Find(_sound))
        sound->Stop();
}

bool ClipSource::IsPlaying() const {
    const SoundInstance* sound = SoundSystem::Current().Find(_sound);
    return sound && !sound->Paused;
}

bool ClipSource::IsPaused() const {
    const SoundInstance* sound = SoundSystem::Current().Find(_sound);
    return sound && sound->Paused;
}

} // namespace gm
