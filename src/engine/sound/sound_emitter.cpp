/*
 * Drives one event through a handle that is looked up in the current SoundSystem at every use, so
 * no pointer to an instance outlives a call. Play ties the new instance to the node. Disabling and
 * destroying both end in LetGo, which gives the handle up and leaves the sound to finish by
 * itself.
 */
#include "engine/sound/sound_emitter.h"

#include "engine/sound/sound.h"
#include "engine/sound/sound_system.h"

namespace gm {
namespace {

SoundInstance* Playing(SoundHandle handle) {
    return SoundSystem::Current().Find(handle);
}

} // namespace

void SoundEmitter::Play() {
    if (const SoundInstance* playing = Playing(_sound); playing && playing->Loops)
        return;
    // A one-shot that is still sounding is not stopped here. Its handle is overwritten, so Stop
    // and SetParameter reach the newest start.
    if (SoundInstance* sound = SoundSystem::Current().Start(_path)) {
        sound->AttachTo(node());
        _sound = sound->Handle;
    }
}

void SoundEmitter::Stop() {
    if (SoundInstance* sound = Playing(_sound))
        sound->Stop();
}

bool SoundEmitter::IsPlaying() const {
    return Playing(_sound) != nullptr;
}

SoundParameterId SoundEmitter::FindParameter(std::string_view name) const {
    return Sound::FindParameter(_path, name);
}

void SoundEmitter::SetParameter(SoundParameterId id, float value) {
    if (SoundInstance* sound = Playing(_sound))
        sound->SetParameter(id, value);
}

float SoundEmitter::Parameter(SoundParameterId id) const {
    const SoundInstance* sound = Playing(_sound);
    return sound ? sound->Parameter(id) : 0;
}

void SoundEmitter::OnEnable() {
    if (_start == Start::WithNode)
        Play();
}

void SoundEmitter::OnDisable() {
    LetGo();
}

void SoundEmitter::OnDestroy() {
    LetGo();
}

void SoundEmitter::LetGo() {
    // The handle is cleared while it is read, so when OnDestroy follows OnDisable the second call
    // has no sound to let go.
    SoundInstance* sound = Playing(std::exchange(_sound, SoundHandle::None));
    if (!sound)
        return;
    // A node that is switched off in the frame it woke, as pools and traps do at start, was never seen: nor is it
    // heard.
    const bool wokeThisFrame = _start == Start::WithNode && sound->Elapsed == 0;
    if (sound->Loops || wokeThisFrame)
        sound->Stop();
    // Position keeps its last value, and the fade or the rest of the clip is heard from there.
    sound->Follows = nullptr;
}

} // namespace gm
