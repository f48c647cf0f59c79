#pragma once

#include "engine/scene/scene_singleton.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/services/game_cloud_save_wrapper.h"

namespace gm {

class Animator;
class Button;
class Label;

// Compares the device's progress with the cloud's copy, and lets the player keep the one or restore the other.
class Map_UI_Settings_SaveInCloud : public SceneSingleton<Map_UI_Settings_SaveInCloud> {
public:
    static constexpr const char* kTemplatePath = "UI_CloudGameSave";
    static constexpr float kPauseSeconds = 0.5f; // of real time, before a window opens and before the restart

    // One column of the comparison.
    struct Prog {
        Ref<Label> txtCountStar;
        Ref<Label> txtCountRuby;
        Ref<Label> txtCountBattery;
        Ref<Label> txtCountAlloy;
        Ref<Label> txtCountChems;
        Ref<Label> txtCountElectrons;
        Ref<Label> txtCountCars;
    };

    Ref<Node> objProgressCloudAndDeviceTheDifferent;
    Ref<Node> objPaneConfirm;
    Ref<Node> objLoader;
    Ref<Animator> animPane;
    Ref<Label> txtDate;
    Prog progressDevice;
    Prog progressCloud;
    Ref<Button> btnContinue;
    Ref<Button> btnRecoverSave;
    Ref<Animator> animPaneConfirm;
    Ref<Button> btnYes;
    Ref<Button> btnNo;
    Ref<Button> btnClose; // the window's cross: leaves both copies as they are

    Map_UI_Settings_SaveInCloud();

    void ShowWindow(const GameCloudSaveWrapper::CloudProgress& plogress, DateTime timeChange);
    // ShowWindow as the callback of LoadGameSaves. It does nothing once the panel is gone.
    GameCloudSaveWrapper::AfterLoad AfterLoad() { return Bind(this, &Map_UI_Settings_SaveInCloud::ShowWindow); }

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void OnFrame() override;

    void Continue();
    void Close();
    void Recover();
    void No();
    void Yes();

    Routine OpenAfterPause(Ref<Animator> animator);
    Routine RestartAfterPause();

    RoutineHandle _restart;
};

} // namespace gm
