#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/record.h"
#include "engine/math/random.h"
#include "engine/scene/find.h"
#include "engine/sound/sound_types.h"

namespace gm {

class SoundEmitter;

// Small helpers that the whole game shares. Its one object runs delayed actions: they outlive whoever asked for them,
// but every scene change made through Game cancels them.
class GameFuncs : public Component {
public:
    using Action = std::function<void()>;

    static GameFuncs& Instance();

    // In game time; 0 seconds still waits for the next frame.
    RoutineHandle DoActionAfterTime(float time, Action action);
    RoutineHandle DoActionAfterTime(Wait waitForSeconds, Action action);
    // 0 frames acts inside this call.
    RoutineHandle DoActionAfterFrame(int countFrame, Action action);
    // The same routines, for a caller that starts them on its own object.
    static Routine DoActionAfterTime_Cor(Wait waitForSeconds, Action action);
    static Routine DoActionAfterFrame_Cor(int countFrame, Action action);
    void TryStopCorutine(const RoutineHandle& routine);

    // A short message of the platform's own.
    void ShowMessage(std::string_view text);

    static TimeSpan GetDeltaTime(DateTime dtStart, DateTime dtEnd) { return dtEnd - dtStart; }
    // Less than a whole second is left.
    static bool IsTimeUp(TimeSpan timeSpanLeft) { return timeSpanLeft.Ticks < TimeSpan::kTicksPerSecond; }
    // The two largest units, localised: "2 H 5 M". Empty when the time is up.
    static std::string GetStrTimeLeft(TimeSpan timeSpan);
    static std::string GetStrTimeLeft(DateTime dtStart, DateTime dtEnd) { return GetStrTimeLeft(dtEnd - dtStart); }

    static SoundParameterId Sound_GetParamIdByParamName(const SoundEmitter& emitter, std::string_view paramName);
    static void Sound_SetParamValById(SoundEmitter& emitter, SoundParameterId id, float val);
    // 0 while nothing plays.
    static float Sound_GetParamValById(const SoundEmitter& emitter, SoundParameterId id);

    static float ChangeValToByStep(float curVal, float targetVal, float step);
    static void DestroyAllChilds(Node& parent);
    // Without `maxVal`. A range that holds nothing but `withoutVal` gives `minVal`.
    static int RandomIntWithoutVal(int minVal, int maxVal, int withoutVal);

    // In ascending order, leaving out -1.
    template <DescribedEnum T>
    static std::vector<T> GetArrByEnum() {
        std::vector<T> values = EnumValues<T>();
        std::erase(values, static_cast<T>(-1));
        std::ranges::sort(values);
        return values;
    }

    template <DescribedEnum T>
    static T RandomEnumValue() {
        const auto members = EnumMembers<T>();
        return static_cast<T>(members[Random().Range(0, static_cast<int>(members.size()))].Value);
    }

    // Inactive ones too.
    template <class T>
    static RefList<T> FindObjects() {
        return FindComponents<T>(Include::Inactive);
    }
};

} // namespace gm
