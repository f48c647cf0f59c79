#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "gameplay/tutorial/tutorial_steps_base.h"

namespace gm {

class Map_Cinema_Marker;

// The map's part of the tutorial. When the map starts it stores the run's step when that is ahead of the saved one,
// applies the set-ups of that step and shows it.
class Tutorial_Map : public TutorialSteps {
public:
    struct State : TutorialState {
        Vec2 LevelToNext{-1, -1}; // (pack, level) whose tap advances; x = -1 for none
        bool ClickOnLevels_Enabled = false;
        bool RotateMap_Enabled = false;
        bool NewContent_NextStage = false; // the content-unlocked pop-up's end advances
        bool MapOnLevels_Enabled = true;   // a tapped level moves the car marker
    };

    std::vector<State> States;
    Ref<Map_Cinema_Marker> Cinema_Marker; // kept quiet while a step shows

    int CurrentStateID() const { return _currentStateID; }
    const State* CurrentState() const { return _stateCurrent; }

    void OnLevelPress(int pack, int level);
    void OnClick_Button() override;
    void OnContemtUnlokedEnd();

    // The saved step and the run's copy agree, and the step's set-up is made. For the map's start.
    static int SyncStep();
    // Where a start of the game resumes from the saved step: a gift taken or opened before the quit is not met again.
    static int StepAfterRelaunch(int saved);
    // The label that the map logs when it shows a step, or empty.
    static std::string LabelOf(int step);

private:
    void OnEnable() override;
    void SetState();
    void Next();
    Routine SetUpAfterTwoFrames(const State* state);

    int _currentStateID = 1;
    const State* _stateCurrent = nullptr;
};

} // namespace gm
