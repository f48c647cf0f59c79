#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class Label;

// Offers a revive for a booster, for a video, or free to a VIP. Only the first answer to an open offer acts.
class HUD_Revive : public Component {
public:
    Ref<Node> Panel;
    Ref<Animator> ShowAnimator;
    Ref<Button> UseBooster_But; // its parent is shown only while boosters are owned
    Ref<Button> WatchAD_But, VIP_But;
    Ref<Label> Timer_Text, ReviveCount;
    Action<> OnRevive, OnNotRevive;

    // Gives the label for the caller's countdown.
    Ref<Label> Show(Action<> revive, Action<> notRevive);
    // Ends the offer without an answer.
    void Hide();

    void Press_Booster();
    void Press_AD();
    void Revive_VIP();
    void Revived_Video(bool sucess);
    void Revived(bool sucess);

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    bool _isOpen = false;
    RoutineHandle _closing;
};

} // namespace gm
