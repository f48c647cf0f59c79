/*
 * Gathers small helpers for delayed actions, countdown text, sound parameters and numbers. Both
 * forms of a timed delay end in one coroutine, started on the shared GameFuncs object, and the
 * handle they return is what TryStopCorutine takes to call the action off. The static helpers keep
 * nothing between calls.
 */
#include "gameplay/game/game_funcs.h"

#include "engine/sound/sound_emitter.h"
#include "engine/text/localization.h"
#include "gameplay/game/persistent_instance.h"
#include "platform/toast.h"

namespace gm {
namespace {

std::string Amount(int count, std::string_view unit) {
    return fmt::format("{} {}", count, Localize(unit));
}

} // namespace

GameFuncs& GameFuncs::Instance() {
    return PersistentInstance<GameFuncs>("_gameFuncs");
}

RoutineHandle GameFuncs::DoActionAfterTime(float time, Action action) {
    return DoActionAfterTime(Seconds(time), std::move(action));
}

RoutineHandle GameFuncs::DoActionAfterTime(Wait waitForSeconds, Action action) {
    return StartRoutine(DoActionAfterTime_Cor(std::move(waitForSeconds), std::move(action)));
}

RoutineHandle GameFuncs::DoActionAfterFrame(int countFrame, Action action) {
    return StartRoutine(DoActionAfterFrame_Cor(countFrame, std::move(action)));
}

// Both arguments are taken by value, because the coroutine outlives the call that started it and
// must own the action until it runs.
Routine GameFuncs::DoActionAfterTime_Cor(Wait waitForSeconds, Action action) {
    co_await waitForSeconds;
    action();
}

Routine GameFuncs::DoActionAfterFrame_Cor(int countFrame, Action action) {
    // A negative count acts at once too, just like 0.
    if (countFrame > 0)
        co_await Frames(countFrame);
    action();
}

// An empty handle is ignored, so a caller need not track whether it ever started anything.
void GameFuncs::TryStopCorutine(const RoutineHandle& routine) {
    if (routine)
        routine.Stop();
}

void GameFuncs::ShowMessage(std::string_view text) {
    Toast::Show(std::string(text));
}

// Smaller units are dropped, not rounded, and a zero second unit stays: 1 day, 3 hours and 59
// minutes gives "1 D 3 H", and exactly 2 hours gives "2 H 0 M".
std::string GameFuncs::GetStrTimeLeft(TimeSpan timeSpan) {
    if (timeSpan.Days() >= 1)
        return Amount(timeSpan.Days(), "D") + " " + Amount(timeSpan.Hours(), "H");
    if (timeSpan.Hours() >= 1)
        return Amount(timeSpan.Hours(), "H") + " " + Amount(timeSpan.Minutes(), "M");
    if (timeSpan.Minutes() >= 1)
        return Amount(timeSpan.Minutes(), "M") + " " + Amount(timeSpan.Seconds(), "S");
    return timeSpan.Seconds() >= 1 ? Amount(timeSpan.Seconds(), "S") : "";
}

SoundParameterId GameFuncs::Sound_GetParamIdByParamName(const SoundEmitter& emitter, std::string_view paramName) {
    return emitter.FindParameter(paramName);
}

void GameFuncs::Sound_SetParamValById(SoundEmitter& emitter, SoundParameterId id, float val) {
    emitter.SetParameter(id, val);
}

float GameFuncs::Sound_GetParamValById(const SoundEmitter& emitter, SoundParameterId id) {
    return emitter.Parameter(id);
}

// The min and max stop it overshooting: from 9 towards 10 by 3 gives 10, not 12. The step must not
// be negative, or the value moves away from the target.
float GameFuncs::ChangeValToByStep(float curVal, float targetVal, float step) {
    return curVal < targetVal ? std::min(curVal + step, targetVal) : std::max(curVal - step, targetVal);
}

void GameFuncs::DestroyAllChilds(Node& parent) {
    for (const Ref<Node>& child : parent.Children())
        child->Destroy();
}

int GameFuncs::RandomIntWithoutVal(int minVal, int maxVal, int withoutVal) {
    if (maxVal - minVal <= 1)
        return minVal;
    // Starting from the excluded value forces at least one draw. The loop can end because the
    // range holds two or more values here: 0 to 3 without 1 gives 0 or 2.
    int value = withoutVal;
    while (value == withoutVal)
        value = Random().Range(minVal, maxVal);
    return value;
}

} // namespace gm
