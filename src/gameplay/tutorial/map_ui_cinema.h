#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/tutorial/cinema/cinema_categories.h"

namespace gm {

class Animator;
class Label;
class Map_UI_Cinema_Cinematic;
class Map_UI_Cinema_Panel;
class ScrollBar;

// The cinema panel of the map: the reward line of ten panels, each taken for a video, and the replays of the films.
class Map_UI_Cinema : public Component {
public:
    Ref<Animator> ShowAnimator;   // "is_ON"
    Ref<Animator> switchAnimator; // "is_ON": the replays, else the reward line
    RefList<Map_UI_Cinema_Panel> Panels;
    Ref<Node> cinematicsParent;    // holds the replay list, made anew from the template when the panel wakes
    std::string cinematicTemplate; // one entry of the replay list
    Ref<Node> EndProgressPoint;    // says that more of the line lies to the right
    Ref<ScrollBar> EndProgressPoint_ScrollBar;
    Ref<Label> TimeToReset_Text;             // till the line is drawn anew
    Ref<Label> countUnlockedCinematics_Text; // "3/9"
    Ref<Cinema_Categories> cinemaCategories;

    using Tab = Cinema_CateroriesEnum::Types;
    void Show(Tab type);
    // For a button: the cinema opened on its reward line.
    void ShowRewardLine() { Show(Tab::cinema); }
    void CinemaCategories_Press(Tab type);
    void ShowCinemaPanel();
    void ShowCinematicsPanel();
    // One entry for each film, in the order of their kinds.
    void InitCinematics();
    // Refreshes every film of the replay list and the count of those unlocked.
    void ReInitCinematics();
    void Hide(bool changeState);
    void RewardTake();
    void TakeVideoReward(bool isCompleatVideo);
    void OnCloseReward();
    void ShowCinematic(const std::string& nameScene);
    void OnCinematicEnd();
    // Sets every panel up for the line as it is drawn now.
    void InitCinemaPanelRewards();
    void ReInitCinemaPanelRewards();
    bool IsShowed() const { return _showed; }
    const RefList<Map_UI_Cinema_Cinematic>& Cinematics() const { return _cinematics; }
    // The picture of a reward: a car's own, its cards', or its kind's.
    static std::string GetIco(RewardKind type, int id);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Present(int panel);
    void AimLineAtNextPanel();
    void CountTakenPanel();
    Routine StartReplay(std::string nameScene);
    Routine EndReplay(std::string nameScene);
    Routine CountDownToReset();
    Routine PressTabSoon(Tab type);
    Routine SwitchTab(Tab type);
    void ShowMapInterface(bool shown);

    static constexpr float _endProgresspoint_Num = 0.89f; // of the line's scroll: beyond it the end is in view

    RefList<Map_UI_Cinema_Cinematic> _cinematics;
    DateTime _lineDrawnAt;        // the line the panels were set up for
    float _lineScrollWanted = -1; // where the line goes once it has been laid out; -1 for nowhere
    std::string _lastCinematicSceneName;
    bool _isShowCinematic = false;   // from the press until the film's scene is unloaded
    bool _isEndingCinematic = false; // its end has come; the unloading waits a frame
    bool _showed = false;
    RoutineHandle _resetCountdown;
    RoutineHandle _tabSwitch;
    Tab _currentOpenedCategory = Tab::none;
};

} // namespace gm
