#pragma once

#include "gameplay/level/missions_level.h"

namespace gm {

class Animator;
class Label;
class Picture;

// The card that introduces a mission. Missions count only once it has introduced them.
class HUD_MissionReminder : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Picture> Ico;
    Ref<Label> DescriptionBox_Text, Description_Text, Current_Text, Target_Text;

    // Activates the mission, even when the card is switched off, and fills the card.
    void Init(Missions_Level::Type type);
    // The same, then shows the card and the mission's plate. Does nothing while this node is inactive.
    void ShowNextMission(Missions_Level::Type type);
    void TutorialOff();

private:
    Routine Remind(Missions_Level::Type type);

    bool _tutorialOff = false;
};

} // namespace gm
