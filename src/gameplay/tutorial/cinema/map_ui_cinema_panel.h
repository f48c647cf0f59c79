#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;

// One panel of the cinema's reward line: locked, counting down, ready to take, or taken.
class Map_UI_Cinema_Panel : public Component {
public:
    Ref<Animator> StateAnimator; // "is_LOCKED", "is_ACTIVE", "is_COLLECTED", "is_COLLECTED_FULL"
    Ref<Label> TimeToUnloked;
    Ref<Button> TakeReward_Btn, TakeReward_VIP_Btn;
    Ref<Label> RewardCount_Text;
    Ref<Picture> Ico; // optional

    void Init(Action<> onReward, int index, int count, std::string ico = {});
    void ReInit();
    // Takes only the panel whose turn it is, once its wait is over: a press on any other does nothing.
    void Take_Press();
    bool CanTake() const;
    int Index() const { return _index; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Presses _presses{Presses::LetGo::Own};
    Routine CountDown(DateTime target);

    int _index = 0;
    RoutineHandle _countdown;
    Action<> OnReward;
};

} // namespace gm
