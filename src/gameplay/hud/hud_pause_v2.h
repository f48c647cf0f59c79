#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class HUD_SetResources;
class Label;
class Map_UI_Settings_Controlls;
class Map_UI_Settings_Quality;
class Map_UI_Settings_SoundMusic;

// The level's pause panel: the takings so far, the settings, resume and retreat.
class HUD_Pause_v2 : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Button> ResumeBut, RetreateBut;
    Ref<Label> LevelNum;
    Ref<HUD_SetResources> Resources;
    Ref<Map_UI_Settings_SoundMusic> SoundMusic;
    Ref<Map_UI_Settings_Controlls> Controlls;
    Ref<Map_UI_Settings_Quality> Quality;
    Action<> OnResume, OnRetreate;

    void Init(Action<> onResume, Action<> onRetreate);
    void Show();
    void Hide();
    void ResumePress();
    // The back key resumes through the button, so that it is heard as a tap on it is.
    void ResumeKeyPress();
    void RetreatePress();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    int _activeControlls = 0; // the control type when the panel opened
    RoutineHandle _closing;
};

} // namespace gm
