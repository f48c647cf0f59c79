#pragma once

#include "engine/scene/component.h"

namespace gm {

class Label;

// The test room's stopwatch and its fail notice.
class TestRoom_UI : public Component {
public:
    Ref<Node> pnlTimerGO, pnlFailGO;
    Ref<Label> txtTimer;

    void ResetTimer();
    void ShowTimer();
    void HideTimer();
    void ShowFailText();
    void HideFailText();
    void UpdateTextTimer();
    void StartTimer();
    void StopTimer();
    float CurTime() const { return _time; }
    // "MM:SS:mmm".
    static std::string Format(float seconds);

private:
    Routine Timer_Cor();

    float _time = 0;
    RoutineHandle _timer_Cor;
};

// The car that carries a gadget or a pair of rams in the test room, and drives at the ram target.
class TestRoomCar : public Component {
public:
    float acceleration = 0.2f; // per frame
    float speedForwardDrive = 10;
    float speedBackDrive = 2;
    Ref<Node> GadgetConnector, ShieldConnector, Ram_Connector_L, Ram_Connector_R;

    void DriveToPoint(Vec3 target);
    void GenerateRam(int ramID);
    void GenerateGadget(int gadgetID);
    void DeleteAllGadgetsAndRams();

private:
    void OnEnable() override;
    void OnFrame() override;

    bool _isDriveToPoint = false;
    bool _isDrivingForward = false;
    Vec3 _targetPoint;
    float _currentSpeed = 0;
};

} // namespace gm
