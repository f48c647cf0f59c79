#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/hud/results/level_reward.h"

namespace gm {

class Canvas;
class Car_Player;
class HUD_Controller;
class HUD_Pause_v2;
class HUD_Results;
class HUD_Revive;
class HUD_SkipTutorialPanel;
class HUD_StartCounter;
class HUD_Unboxing;

// The level's way to its panels. It also times the run and pays its reward.
class HUD_Facade : public Component {
public:
    Ref<Canvas> canvas;
    Ref<HUD_Controller> HUD;
    Ref<HUD_StartCounter> StartCounter;
    Ref<HUD_Revive> Revive;
    Ref<HUD_Results> Results;
    Ref<HUD_Pause_v2> Pause;
    Ref<HUD_Unboxing> Unboxing;
    Ref<HUD_SkipTutorialPanel> skipTutorialPanel;
    Ref<Node> TextMissionTime_Obj;

    void TurnOnCanvas();
    void TurnOFFCanvas();

    // Binds the controls and starts the countdown, which ends by calling `startLevel`.
    void Init(Ref<Car_Player> player, Action<> startLevel);
    void StartLevel();

    // Does nothing unless play is running.
    void PauseOpen();
    void PauseResume();
    // Back to the map, with none of the run's takings.
    void PauseRetreate();

    // The car's listeners. Its hit points are shown above the car, not here.
    void ChengHP(float /*start*/, float /*current*/) {}
    void ChengTurbo(float current);
    void ChengBombCounter(int count);

    // On a win the stage must already be recorded in the save.
    void Result(bool win, float timeToShow, bool starOnLevel);
    // Pays what the bank of the results left to pay, and leaves the level; only the first call acts.
    void ResultGetReward(bool isMultiplier, bool win, bool restart);

private:
    void OnStart() override;

    Routine CountTime();
    Routine ShowResults(bool win, float timeToShow, bool starOnLevel);

    int _rewardForWin = 0;
    int _collectedCurrency = 0;
    int _multiplier = 1;
    bool _timerTicks = false;
    float _time = 0; // seconds of play
    bool _isTakedResultReward = false;
    LevelReward::Paid _paid; // what the results have banked of the run's pick-ups
};

} // namespace gm
