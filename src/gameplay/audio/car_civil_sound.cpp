/*
 * Plays a civil car's sounds where its node stands, and starts the pause that IsCanPlayIdle
 * reports on after an idle sound.
 */
#include "gameplay/audio/car_civil_sound.h"

#include "engine/sound/sound.h"

namespace gm {

void CarCivilSound::PlayOneShotByEvent(CarSoundEvents::CivilEvents events) {
    if (events == CarSoundEvents::CivilEvents::Dead) {
        Sound::PlayOneShot(refSound_Dead, node().Position());
    } else if (events == CarSoundEvents::CivilEvents::Idle) {
        // The pause is not checked here: an Idle event plays even while one is running.
        Sound::PlayOneShot(refSound_Idle, node().Position());
        _idlePause.Begin(minTimeToPlayIdle, maxTimeToPlayIdle);
    }
}

} // namespace gm
