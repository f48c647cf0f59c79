#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;
class MeshRenderer;

// The button in the ground that opens the heliport. It is there only on the stages that begin with its mission.
class ButtonForMissionGoToFinishAfterButton : public Component {
public:
    Ref<Animator> ButtonAnimator; // "is_ON"
    Ref<MeshRenderer> ButtonMeshRenderer;
    MaterialPtr MaterialRed, MaterialGreen;
    Ref<Node> LightGO; // shown until it is pressed

    void SetButtonState_ON();
    void SetButtonState_OFF() { ShowState(false); }
    void TimeOut() {}

private:
    void OnStart() override { StartRoutine(AwaitLevel()); }
    void OnTriggerEnter(Collider& other) override;
    Routine AwaitLevel();
    void ShowState(bool on);

    bool _isButton_ON = false;
};

} // namespace gm
