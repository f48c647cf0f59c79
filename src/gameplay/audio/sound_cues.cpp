/*
 * Sets the listener's weight to 1 when the fader starts and to 0 on request, and plays one-shot
 * events by name.
 */
#include "gameplay/audio/sound_cues.h"

#include "engine/sound/sound.h"

namespace gm {

void vexol_Sound_listenerFader::OnStart() {
    Sound::SetListenerWeight(1);
}

void vexol_Sound_listenerFader::SwitchOFFListener() {
    Sound::SetListenerWeight(0);
    Log::Info("Now NOT Listening To Audio Through Camera");
}

void vexol_Sound_play_oneShot::playAudioEvent() {
    Sound::PlayOneShot(audioEvent, Vec3::Zero);
}

} // namespace gm
