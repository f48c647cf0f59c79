/*
 * Looks up the player's car sounds in two parallel lists, where an event and a path belong
 * together by their index. Add and Remove change both lists at the end.
 */
#include "gameplay/audio/car_sound.h"

#include "engine/sound/sound.h"

namespace gm {

void CarSound::PlayOneShotByEvent(CarSoundEvents::PlayerEvents events, Vec3 PositionObjectToGenerateSound) const {
    for (size_t i = 0; i < PairCount(); ++i) {
        // No early exit: an event listed twice plays both of its sounds.
        if (eventAndRefernce[i]._event == events)
            Sound::PlayOneShot(Refernce[i]._referenceSound, PositionObjectToGenerateSound);
    }
}

std::string CarSound::GetReferenceByEvent(CarSoundEvents::PlayerEvents events) const {
    for (size_t i = 0; i < PairCount(); ++i) {
        if (eventAndRefernce[i]._event == events)
            return Refernce[i]._referenceSound;
    }
    return {};
}

void CarSound::Add(CarSoundEvents::PlayerEvents event, std::string path) {
    eventAndRefernce.push_back({event});
    Refernce.push_back({std::move(path)});
}

void CarSound::Remove() {
    if (!eventAndRefernce.empty())
        eventAndRefernce.pop_back();
    // Each list is checked by itself, since both are public and may differ in length.
    if (!Refernce.empty())
        Refernce.pop_back();
}

size_t CarSound::PairCount() const {
    // The shorter list sets the limit: three events and two paths make two pairs, which keeps both
    // indices in range.
    return std::min(eventAndRefernce.size(), Refernce.size());
}

} // namespace gm
