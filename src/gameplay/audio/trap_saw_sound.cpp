/*
 * Turns time in contact into a loudness parameter from 0 to 1. Contacts add frame time, and once
 * they have been absent for more than ten frames a routine takes it away again.
 */
#include "gameplay/audio/trap_saw_sound.h"

#include "gameplay/game/game_funcs.h"
#include "gameplay/weapons/on_collision_damage.h"

namespace gm {

void Trap_Saw_Sound::OnCreate() {
    _paramID = GameFuncs::Sound_GetParamIdByParamName(*studioEventEmitter, "is_ON");
    onCollisionDamageSystem->onCollisionStay.Add(this, &Trap_Saw_Sound::OnContact);
}

// A contact during the fade takes up from the level it has reached.
void Trap_Saw_Sound::OnContact() {
    // The fade must end first, or it would keep lowering the time that contacts are raising.
    StopRoutine(_dalayer_SoundOFF_Cor);
    _curFrameToWaitForActionOnStay = 0;
    _isCollising = true;
    SetContactTime(_curTime + Time::Delta());
}

void Trap_Saw_Sound::OnFrame() {
    // Each contact resets the counter, so short gaps do not start the fade; it begins on the
    // eleventh frame counted without one.
    if (!_isCollising || ++_curFrameToWaitForActionOnStay <= _maxFrameToWaitForActionOnStay)
        return;
    _isCollising = false;
    _dalayer_SoundOFF_Cor = StartRoutine(FadeOut());
}

Routine Trap_Saw_Sound::FadeOut() {
    while (_t > 0) {
        SetContactTime(_curTime - Time::Delta());
        co_await NextFrame();
    }
}

void Trap_Saw_Sound::SetContactTime(float seconds) {
    _curTime = Clamp(seconds, 0, timeInterpolation);
    // With the default 0.25 seconds, 0.1 seconds of contact gives 0.4.
    _t = seconds > timeInterpolation ? 1 : InverseLerp(0, timeInterpolation, seconds);
    GameFuncs::Sound_SetParamValById(*studioEventEmitter, _paramID, _t);
}

} // namespace gm
