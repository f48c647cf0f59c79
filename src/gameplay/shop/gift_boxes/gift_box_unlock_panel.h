#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Button;
class GiftBoxTimer3D;
class Label;
class Picture;

// The garage's panel for the gift box at the head of the queue: its pick-lock timer, its key and video buttons and
// the button that opens it.
class GiftBoxUnlockPanel : public SceneSingleton<GiftBoxUnlockPanel> {
public:
    Ref<Button> btnUnlockByKey, btnOpen, btnSkipForAD, btnCenterScreenOpen;
    Ref<Node> highlightUnlockByKeyGO;
    Ref<Node> TimerGO;
    Ref<Label> TxtTimer;
    Ref<Picture> ImageTimeFill;
    Ref<Node> timerVIP_GO;
    Ref<Label> txtTimerVIP;
    Ref<Picture> imgTimeVIP_Fill;
    Ref<Node> Text_Unlocked;
    Ref<Picture> ImageIcoKey;
    std::string SpriteGoldenKey = "key/golden";
    std::string SpriteSilverKey = "key/silver";
    Ref<GiftBoxTimer3D> Timer3D;

    void Init(int giftBoxProgressIndex);
    void ReInit(bool isRecursive);
    // Ends the pick-lock of the head box and lets it be opened.
    void EndPickLock_And_UnlockGiftBox();
    // Starts the head box's pick-lock from the panel, so that its countdown, the row and the mind drone start with
    // it. Nothing happens while the box is unlocked or a pick-lock runs.
    void StartPickLock();
    void UnlockGiftBoxPress();
    void SkipTimer_Ad();
    void SkipTimerAd_Complete(bool isCompleatVideo);
    void OpenGiftBox();

    // The fraction of the pick-lock gone by, as last shown.
    double TimeElapsed() const { return _timeLeftRange_0_1; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void OnDestroy() override;

    void ShowControls(bool shown);
    void StartTimer();
    void StopTimer();
    Routine TimerLoop();
    bool TimerUpdate();
    bool CheckTimer();
    DateTime PickLockNow() const;
    float PickLockDuration() const;
    void ReInitTimerVisual();
    void UpdateStartTimePickLock();
    void UpdateTimerVisual(TimeSpan left);
    void UpdateFillVisual(float fillAmount);
    void ForgetNotification();

    int _giftBoxProgressIndex = -1;
    double _timeLeftRange_0_1 = 0;
    int64_t _startTicksPickLoging = 0, _currentTicksPickLoging = 0, _endTicksPickLoging = 0;
    RoutineHandle _timerCor;
};

} // namespace gm
