#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;

// The weekly missions panel of the map: three mission rows and the week's line of rewards.
class Map_UI_WeeklyMission : public Component {
public:
    struct Row {
        Ref<Label> Description_Text, Counter_Text, Target_Text, RewardWeekly_Text;
        Ref<Picture> Progress;
        Ref<Button> TakeReward_Btn, Skip_Btn;
        Ref<Animator> Anim;
    };

    struct Slot {
        Ref<Button> Take;
        Ref<Animator> Anim;
    };

    Ref<Animator> Animator_;
    std::vector<Row> Rows;
    std::vector<Slot> Slots; // one a step of the line, the week-end last
    Ref<Label> PointsCounter;
    Ref<Picture> ProgressWeek;

    void Show();
    void Hide(bool changeState);
    void Mission_RewardTake(int index);
    void Mission_Skip(int index);
    void CheckReward_WeekProgress(int index);
    void ReInit();

private:
    void OnStart() override;
    void OnSkipVideo(int index, bool paid);
};

} // namespace gm
