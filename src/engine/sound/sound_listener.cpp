/*
 * Keeps the enabled listeners in the mix settings in order of enabling, so that disabling the last
 * hands hearing back to the one before.
 */
#include "engine/sound/sound_listener.h"

#include "engine/sound/sound_system.h"

namespace gm {

void SoundListener::OnEnable() {
    MixSettings& settings = SoundSystem::Current().Settings;
    settings.Listeners.push_back(this);
    settings.ListenerWeight = 1;
}

void SoundListener::OnDisable() {
    std::erase(SoundSystem::Current().Settings.Listeners, this);
}

} // namespace gm
