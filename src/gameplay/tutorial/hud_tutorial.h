#pragma once

#include "engine/animation/anim_id.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;

// The first level's hints, over the HUD: the gizmo after the opening film, the three lessons' controls, and the
// choice of a control scheme. Each hint waits for the player, and then hands back to the level's script.
class HUD_Tutorial : public Component {
public:
    Ref<Animator> StartGizmo_Animator;    // its parent is the hint's group
    Ref<Animator> ControllsButs_Animator; // "is_STEP1" to "is_STEP3"
    Ref<Animator> ChengControlls_Animator;
    Ref<Animator> ChengControlls_Panel1, ChengControlls_Panel2, ChengControlls_Panel3; // schemes 0, 1 and 2

    void StartGizmo_Start(Action<> onEnd, float timeOut);
    void StartGizmo_Start_Skip();
    // The hint stays until the template's own control calls Controlls_State_Skip.
    void Controlls_State(int state, Action<> onEnd, float timeOut);
    void Controlls_State_Skip();
    void ChengControlls(Action<int> onNewControlls);
    void ChengControll_ID(int id);
    void ChengControlls_Compleate();

    bool IsGizmoEnd() const { return _isGizmo_End; }
    bool IsStateSkiped() const { return _isStateSkiped; }

private:
    Routine Gizmo(float timeOut);
    Routine EndControlls();
    Routine CloseChoice();
    static Routine SetOnNextFrame(Ref<Animator> animator, AnimId parameter);
    static void ShowGroup(const Ref<Animator>& animator, bool shown);

    RoutineHandle _active_Routine;
    Action<> OnEnd;
    Action<int> OnNewControlls;
    bool _isGizmo_End = false;
    bool _isStateSkiped = false;
    bool _isChoiceClosing = false;
    int _newControllsID = 1;
};

} // namespace gm
