#pragma once

#include "gameplay/level/missions_level.h"

namespace gm {

class HUD_Mission_Item;
class Animator;
class Label;

// The plates of the stage's missions, and the clock of a race from the button to the finish.
class HUD_Missions : public Component {
public:
    Ref<Node> panel;
    RefList<HUD_Mission_Item> Missions; // content gives the first; the others are clones of it
    Ref<Label> TextTimerForMissionButtonToFinish;
    Ref<Animator> TimerAnimator; // "is_WARN" is set on each of the race's last seconds; may be absent

    void Init(std::vector<Missions_Level::Mission>& missions);
    void Show();
    void Hide();

    // The first of that type, or null.
    Ref<HUD_Mission_Item> GetHUD_MissionByType(Missions_Level::Type type) const;
    // Resets the kill mission's plates, and shows or hides them.
    void ShowedMission_OnStopAllGNR(bool show);

    // Starts the race anew, if one is running.
    void StartCorutineTimerForMissionButtonToFinish(Action<> onTimeIsUP);

private:
    Routine RaceToFinish(Action<> onTimeIsUP);

    RoutineHandle _corutineTimerForMissionButtonToFinish;
};

} // namespace gm
