/*
 * Sends a wavering interference level to a radio's sound. The Interfere routine sets the target,
 * random during a burst and zero between bursts, while OnFrame moves the current level towards it
 * at a limited speed and passes it on.
 */
#include "gameplay/audio/radio_sound_interference.h"

#include "gameplay/game/game_funcs.h"

namespace gm {

void RadioSoundInterference::OnStart() {
    StartRoutine(Interfere());
    _paramID = GameFuncs::Sound_GetParamIdByParamName(*studioEventEmitter, "inteference_lvl");
}

void RadioSoundInterference::OnFrame() {
    if (_targetInterference != _curInterference)
        _curInterference += Sign(_targetInterference - _curInterference) * speed * Time::Delta();
    // The step above can carry the level past 0 or 1.
    _curInterference = Clamp01(_curInterference);
    GameFuncs::Sound_SetParamValById(*studioEventEmitter, _paramID, _curInterference);
}

Routine RadioSoundInterference::Interfere() {
    while (true) {
        co_await Seconds(Random().Range(minTimeToInterference, maxTimeToInterference));
        _curTimeDuringInterference = 0;
        _randomTimeDuringInterference = Random().Range(minTimeDuringInterference, maxTimeDuringInterference);
        while (_curTimeDuringInterference < _randomTimeDuringInterference) {
            // At a speed of 2 and 0.1 seconds a wave, the level moves by about 0.2 before the next
            // target, so it wavers more than it jumps.
            _targetInterference = Random().Range(minAmplitude, maxAmplitude);
            // Counts the waits asked for, not the time that passed: a burst of 2 seconds has about
            // 20 waves.
            _curTimeDuringInterference += timeDuringWaveInterference;
            co_await Seconds(timeDuringWaveInterference);
        }
        // Without this the last wave's level would last through the quiet spell.
        _targetInterference = 0;
    }
}

} // namespace gm
