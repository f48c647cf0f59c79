#pragma once

#include "engine/scene/node.h"

#include <array>

namespace gm {

class OffsetTexture;

// Spins the wheel models, steers the first two, and scrolls a tracked chassis. It never changes how the car moves.
class Car_WheelsArt_Controller : public Component {
public:
    Ref<Node> Chassy_Garage_Obj, Chassy_Game_Obj;
    Ref<OffsetTexture> Chassy_Game_OffsetTexture;
    float SpeedMultiplier = 7; // degrees of spin for a speed of 1
    Ref<Node> Wheel1, Wheel2, Wheel3, Wheel4, Wheel5, Wheel6, Wheel7, Wheel8;
    float speedRotateTurn = 1; // degrees a second
    bool invertTurn = false;

    std::array<Ref<Node>*, 8> WheelSlots() {
        return {&Wheel1, &Wheel2, &Wheel3, &Wheel4, &Wheel5, &Wheel6, &Wheel7, &Wheel8};
    }

    void SetRotate(float speed, bool goBack);
    void SetTargetRotateTurn(float turnAngle);

private:
    void OnStart() override;
    void OnFrame() override;

    float _spin = 0; // degrees; Euler angles read back from a wheel would flip at every half turn
    float _curTurnY = 0;
    float _targetTurnAngle = 0;
    bool _isRotateTurn = false;
    bool _isChassyGo = false;
};

// Feeds a wheel controller from the way its own node moves, for a car that is animated rather than driven.
class RotateWheelsByDirection : public Component {
public:
    Ref<Car_WheelsArt_Controller> wheelsArtController;
    float turnKoef = 100; // steering angle for each degree of heading changed in a frame

private:
    void OnStart() override { _prevPos = node().Position(); }
    void OnFrame() override;

    Vec3 _prevPos;
    Vec3 _prevForward;
    bool _hasDataPrevForward = false;
};

} // namespace gm
