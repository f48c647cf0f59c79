#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_types.h"

namespace gm {

class OnCollisionDamage;
class SoundEmitter;

// Makes a saw trap grind while anything touches it.
class Trap_Saw_Sound : public Component {
public:
    Ref<OnCollisionDamage> onCollisionDamageSystem;
    float timeInterpolation = 0.25f; // seconds of contact to the full sound
    Ref<SoundEmitter> studioEventEmitter;

private:
    static constexpr int _maxFrameToWaitForActionOnStay = 10;

    void OnCreate() override;
    void OnFrame() override;
    void OnContact();
    void SetContactTime(float seconds);
    Routine FadeOut();

    SoundParameterId _paramID;
    float _curTime = 0;
    int _curFrameToWaitForActionOnStay = 0;
    bool _isCollising = false;
    float _t = 0;
    RoutineHandle _dalayer_SoundOFF_Cor;
};

} // namespace gm
