/*
 * Looks up the parameter's id once, then moves its value from where it stands to a target, a
 * little each frame, until the clock reaches the ramp's length.
 */
#include "gameplay/audio/studio_event_emitter_controller.h"

#include "gameplay/game/game_funcs.h"

namespace gm {

void StudioEventEmitterController::OnCreate() {
    _paramID = GameFuncs::Sound_GetParamIdByParamName(*studioEventEmitter, param);
}

void StudioEventEmitterController::SetParamVal(float val) {
    GameFuncs::Sound_SetParamValById(*studioEventEmitter, _paramID, val);
}

void StudioEventEmitterController::StartChangingParamToVal(float targetVal) {
    _targetVal = targetVal;
    _isActive = true;
    _maxTime = timeChangingVal;
    _curVal_OnStartChange = GameFuncs::Sound_GetParamValById(*studioEventEmitter, _paramID);
    // The shorter the way, the later the clock starts.
    _curTime = maxVal - std::abs(_curVal_OnStartChange - targetVal);
}

void StudioEventEmitterController::OnFrame() {
    if (!_isActive)
        return;
    _curTime += Time::Delta();
    _isActive = _maxTime > _curTime;
    // With the default half second, a ramp from 0 to 1 stands at 0.5 after 0.25 seconds. The last
    // frame sets the target itself, so the value neither overshoots nor stops short.
    SetParamVal(_isActive ? Lerp(_curVal_OnStartChange, _targetVal, _curTime / _maxTime) : _targetVal);
}

} // namespace gm
