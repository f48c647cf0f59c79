#pragma once

#include "engine/scene/node.h"

namespace gm {

class ParticleSystem;

// A pooled effect that follows a car while it burns or is shocked.
class Car_OnCar_Effect : public Component {
public:
    Ref<Node> On_Obj;
    RefList<ParticleSystem> Particles;

    // Starts to follow, with On_Obj still hidden.
    void Init(Node& target);
    void SetOn(bool on);
    // Lets the particles die away, then returns to the pool.
    void End();
    void SetEmition(bool on);

private:
    void OnLateFrame() override;
    void OnDisable() override;
    Routine SwitchOff();

    Ref<Node> _target;
};

} // namespace gm
