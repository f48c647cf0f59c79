#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;

// Asks the player for the card key that one enemy carries, and opens the heliport for it.
class FinishHeliportControlPanel : public Component {
public:
    GM_NESTED_ENUM(ControlPanelState, None, WaitForPlayer, WaitForCard, Active);

    Ref<Node> shauts;       // its call-out
    Ref<Animator> animator; // "is_WAIT" once it has asked for the card
    Ref<Node> pointCardKey;

    void Init(Action<> onActivate) { _onActivate = std::move(onActivate); }
    ControlPanelState GetControlPanelState() const { return _controlPanelState; }
    void SetControlPanelState(ControlPanelState state);
    // The end of a key's delivery.
    void TakeCardKeyToControlPanel();

    void DisableEnemyWithCardKey() { ShowEnemyWithCardKey(false); }
    void EnableEnemyWithCardKey() { ShowEnemyWithCardKey(true); }

private:
    void OnStart() override { StartRoutine(AwaitLevel()); }
    void OnTriggerEnter(Collider& other) override;
    Routine AwaitLevel();
    Routine PlayerNearControlPanel_Cor();
    Routine AskForCard();
    void TakeCardFromPlayer();
    static void ShowEnemyWithCardKey(bool shown);

    RoutineHandle _playerNearControlPanel_Cor;
    Action<> _onActivate;
    ControlPanelState _controlPanelState = ControlPanelState::None;
};

} // namespace gm
