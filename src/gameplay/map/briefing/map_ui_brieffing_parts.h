#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/config/levels_config.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;

// One mission row of the briefing: the first mission of one stage.
class Map_UI_Brieffing_Mission : public Component {
public:
    Ref<Animator> StateAnimator; // "is_ACTIVE", "is_COMPLETE", "is_RELOCATE"
    Ref<Label> Caption_Text, Description_Text, RubyReward_Text;
    Ref<Picture> Ico;
    Ref<Node> Star_Obj;                   // the star this stage still gives
    Ref<Node> bonusMission_placeholderGO; // under the mission of a completed level

    void InitInfo(std::string ico, std::string caption, std::string description, int reward);
    void InitState(bool star, bool isActive, bool isComplete, bool isCompleteLevel, bool isLevelNextAnim);
    void ToActive();
    void ToCompleate();
    void ToRelocate();

private:
    Routine JumpStates(bool isActive, bool isComplete);
    void ShowBonusMarker();

    RoutineHandle _bonusMarkerLater; // the marker of a level just completed, which comes in after its stage change
};

class Map_UI_Brieffing_TopStars_Star : public Component {
public:
    Ref<Animator> StateAnimator; // "is_ON": lit

    void Init(bool compleate, bool newAnimation);
    bool IsLit() const;
};

// The row of stage stars.
class Map_UI_Brieffing_TopStars : public Component {
public:
    RefList<Map_UI_Brieffing_TopStars_Star> Stars; // the first is cloned for more

    void Init(int count, int currentStage, bool newAnimation);
};

// The gift box lying on the level, with its reward and the time it has left.
class Map_UI_Brieffing_BoxOnMap : public Component {
public:
    Ref<Picture> Ico;
    Ref<Label> Timer_Text, RubyReward_Text;
    Ref<Node> bonusMission_placeholderGO;

    void Init(int reward, bool isCompleteLevel);
    void Hide() { node().SetActive(false); }
    // The time left as the block shows it: the two largest units, days and hours, hours and minutes, or minutes and
    // seconds, each number followed at once by its letter and a blank ("2D 5H ").
    static std::string TimeLeftText(TimeSpan left);

private:
    void OnDisable() override;
    Routine TimerToEndBox();

    DateTime _dateTime;
    RoutineHandle _timerRoutine;
};

// After a level is complete, its briefing offers once to replay it or to go on to the next unfinished level.
class Map_UI_Brieffing_ButsNextLevel : public Component {
public:
    Ref<Animator> animator; // "is_ON"
    Ref<Button> btnStartLevel, btnNextLevel;
    Ref<Label> txt_onBtnNextLevel;

    void ReInit(int pack, int level, Action<> onPressStartLvl);
    void Show();
    void Hide();
    bool IsShown() const;
    void PressStartLevel();
    void PressNextLevel();

    // The nearest unfinished playable level along the links from (pack, level), or none.
    static std::optional<LevelsConfig::PackAndLevel> FindNextLevel(int pack, int level);

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses{Presses::LetGo::Own};

    Action<> _onPressStartLvl;
    std::optional<LevelsConfig::PackAndLevel> _nextActiveLevel;
};

} // namespace gm
