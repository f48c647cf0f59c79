#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Button;
class Label;
class Picture;

// Forges a silver key: paid in rubies, ready after a wait on the game clock that a press can cut, then taken. The
// forge lives in the save, so it goes on while the garage is closed.
class ForgeKeyController : public Component {
public:
    Ref<Node> panelForgeKeyGO;         // the offer: price and forge button
    Ref<Node> panelMakeKeyTimerGO;     // the running forge; it covers the forge button
    Ref<Node> panelForgedKey_GetKeyGO; // the finished key
    Ref<Label> TextPrice, TextTimeLeft;
    Ref<Picture> ImageTimeLeft; // fill: the share of the forge still to go
    Ref<Button> Forge_But, SkipTimer_But, GetKey_But;

    void ReInit();
    void ForgeKeyPress();
    void SkipTimer_Ad();
    void GetSilverForgedKey();
    void StartTimer();
    void StopTimer();
    // Updates the texts and gives the seconds until the next update (0: the next frame).
    float TimerUpdate();
    void EndForgeKey();

    // The time left as the panel writes it, and the seconds until that text next changes.
    static std::string TimeLeftText(TimeSpan left, float& nextUpdate);

private:
    void OnCreate() override { ReInit(); }
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    Routine Timer_Cor();

    static constexpr const char* _d = "d ";
    static constexpr const char* _h = "h ";
    static constexpr const char* _m = "m ";
    static constexpr const char* _s = "s ";

    DateTime _start;
    bool _inTimer = false; // the timer routine is running its update
    RoutineHandle _timerCor;
};

} // namespace gm
