#pragma once

#include "engine/scene/component.h"
#include "gameplay/audio/car_sound_events.h"
#include "gameplay/audio/sound_pause.h"

namespace gm {

// A civil car's horn and its last gasp.
class CarCivilSound : public Component {
public:
    float minTimeToPlayIdle = 3; // seconds of play
    float maxTimeToPlayIdle = 20;
    std::string refSound_Idle;
    std::string refSound_Dead;

    bool IsCanPlayIdle() const { return _idlePause.IsOver(); }
    void PlayOneShotByEvent(CarSoundEvents::CivilEvents events);

private:
    void OnFrame() override { _idlePause.Count(); }

    SoundPause _idlePause;
};

} // namespace gm
