#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car_Player;
class VirtualStick;

// Presses the car's left or right until it heads where the stick points on the screen.
class HUD_Joistick : public Component {
public:
    Ref<VirtualStick> Joystick;
    float _amplitude = 0.08f; // degrees of one step's turn, below which nothing is pressed
    float _offset = 25;       // degrees taken off the car's yaw

    void Init(Ref<Car_Player> carPlayer);

private:
    void OnPhysicsStep() override;
    void OnDisable() override { LetGo(); }
    void LetGo();

    Ref<Car_Player> _player;
    float _timeLerp = 0.5f;
};

} // namespace gm
