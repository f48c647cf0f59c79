#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_types.h"

namespace gm {

class SoundEmitter;

// Drowns a radio in bursts of static, with quiet spells between them.
class RadioSoundInterference : public Component {
public:
    Ref<SoundEmitter> studioEventEmitter;
    float minTimeToInterference = 2; // seconds
    float maxTimeToInterference = 5;
    float minTimeDuringInterference = 2;
    float maxTimeDuringInterference = 5;
    float timeDuringWaveInterference = 0.1f; // between two levels of a burst
    float minAmplitude = 0;
    float maxAmplitude = 1;
    float speed = 2; // change of the level in a second

private:
    void OnStart() override;
    void OnFrame() override;
    Routine Interfere();

    float _targetInterference = 0;
    float _curInterference = 0;
    float _curTimeDuringInterference = 0;
    float _randomTimeDuringInterference = 0;
    SoundParameterId _paramID;
};

} // namespace gm
