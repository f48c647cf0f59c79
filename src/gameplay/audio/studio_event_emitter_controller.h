#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_types.h"

namespace gm {

class SoundEmitter;

// Ramps one parameter of an emitter: saws and drills ask for 1 while they cut, and for 0 afterwards.
class StudioEventEmitterController : public Component {
public:
    Ref<SoundEmitter> studioEventEmitter;
    std::string param = "is_ON";
    float maxVal = 1;
    float timeChangingVal = 0.5f; // seconds of a full ramp

    // A running ramp overwrites this on the next frame.
    void SetParamVal(float val);
    void StartChangingParamToVal(float targetVal);

private:
    void OnCreate() override;
    void OnFrame() override;

    SoundParameterId _paramID;
    float _curTime = 0;
    float _maxTime = 0;
    float _targetVal = 0;
    bool _isActive = false;
    float _curVal_OnStartChange = 0;
};

} // namespace gm
