#pragma once

#include "gameplay/level/objects/cargo.h"

namespace gm {

class FinishHeliportControlPanel;
class ParticleSystem;

// The key that an enemy drops, and the heliport's control panel wants.
class CardKeyObject : public Cargo {
public:
    Ref<ParticleSystem> particleSystem; // its glow

    // Leaps out of the wreck; for a moment it cannot be taken.
    void Drop();
    void MoveCardKeyToBasket();
    void MoveToControlPanel(Ref<FinishHeliportControlPanel> panel);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine DropDelayer();
    Routine FlyToBasket();
    Routine FlyToControlPanel(Ref<FinishHeliportControlPanel> panel);
    Routine MoveToTarget(Ref<Node> target, float seconds);

    RoutineHandle _dropDelayer_Cor, _moveCardKeyToBasket_Cor, _moveCardKeyToControlPanel_Cor;
};

} // namespace gm
