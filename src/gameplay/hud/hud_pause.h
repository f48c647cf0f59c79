#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class HUD_SetResources;
class Label;

// A plain pause panel with no settings, which leaves the play flag to its owner. Levels use HUD_Pause_v2.
class HUD_Pause : public Component {
public:
    Ref<Node> Panel;
    Ref<Animator> ShowAnimator;
    Ref<Button> ResumeBut, RetreateBut;
    Ref<Label> LevelNum;
    Ref<HUD_SetResources> Resources;
    Action<> OnResume, OnRetreate;

    void Show();
    void ResumePress();
    void RetreatePress();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    RoutineHandle _closing;
};

} // namespace gm
