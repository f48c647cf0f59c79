#pragma once

#include "engine/scene/node.h"

namespace gm {

class Animator;
class Car_Player;
class CopterForFinish;
class FinishHeliportControlPanel;

// The heliport: its trigger ends the drive to the finish, and the copter picks the car up.
class LevelFinishAfterMission : public Component {
public:
    Ref<Animator> animatorHeliport; // "is_ON"
    Ref<CopterForFinish> copterForFinish;
    Ref<FinishHeliportControlPanel> finishHeliportControlPanel; // removed unless the stage begins with FindKey
    Ref<Node> pointCopterPosAfterActivateFinish;

    // Lights the heliport and calls the copter down.
    void Activate();
    void DeActivate() {}
    void StartFlyCopterToFinish();
    void StartFlyCopterToPlayer();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    Routine ConnectControlPanel();
};

} // namespace gm
