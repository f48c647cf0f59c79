/*
 * Runs the test room's stopwatch and moves its car. A routine adds each frame's time to the total
 * and rewrites the label until stopped. The car is emptied whenever it is enabled, and
 * DriveToPoint only records a target, which the per-frame step then closes in on.
 */
#include "gameplay/garage/test_room/test_room_parts.h"

#include <cmath>

#include "engine/ui/label.h"
#include "gameplay/cars/car.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/game/game_funcs.h"

namespace gm {

std::string TestRoom_UI::Format(float seconds) {
    // Rounded to whole milliseconds first, so the three fields agree: 75.25 becomes 75250 and
    // reads 01:15:250. Minutes wrap to 00 after an hour.
    const int millis = static_cast<int>(std::lround(seconds * 1000));
    return fmt::format("{:02}:{:02}:{:03}", millis / 60000 % 60, millis / 1000 % 60, millis % 1000);
}

void TestRoom_UI::ResetTimer() {
    _time = 0;
    UpdateTextTimer();
}

void TestRoom_UI::UpdateTextTimer() {
    txtTimer->SetText(Format(_time));
}

void TestRoom_UI::HideFailText() {
    pnlFailGO->SetActive(false);
}

void TestRoom_UI::ShowTimer() {
    pnlTimerGO->SetActive(true);
    HideFailText();
}

void TestRoom_UI::HideTimer() {
    pnlTimerGO->SetActive(false);
}

void TestRoom_UI::ShowFailText() {
    pnlTimerGO->SetActive(false);
    pnlFailGO->SetActive(true);
}

// Stops the running routine first, since two would each add the frame time and the clock would run
// double. The elapsed time is kept; ResetTimer clears it.
void TestRoom_UI::StartTimer() {
    StopTimer();
    _timer_Cor = StartRoutine(Timer_Cor());
}

void TestRoom_UI::StopTimer() {
    StopRoutine(_timer_Cor);
    _timer_Cor = {};
}

// Scaled time: it runs slow while the room is slowed down.
Routine TestRoom_UI::Timer_Cor() {
    while (true) {
        _time += Time::Delta();
        UpdateTextTimer();
        co_await NextFrame();
    }
}

void TestRoomCar::OnEnable() {
    _currentSpeed = 0;
    _isDriveToPoint = false;
    DeleteAllGadgetsAndRams();
}

void TestRoomCar::DeleteAllGadgetsAndRams() {
    for (const Ref<Node>& connector : {Ram_Connector_L, Ram_Connector_R, GadgetConnector, ShieldConnector}) {
        if (connector)
            GameFuncs::DestroyAllChilds(*connector);
    }
}

void TestRoomCar::GenerateRam(int ramID) {
    Car::CreateRam(*Ram_Connector_L, ramID, 0, false);
    Car::CreateRam(*Ram_Connector_R, ramID, 0, true);
}

void TestRoomCar::GenerateGadget(int gadgetID) {
    Car_Player_Gadgets::CreateGadget(*GadgetConnector, ShieldConnector, gadgetID, 0);
}

void TestRoomCar::DriveToPoint(Vec3 target) {
    _currentSpeed = 0;
    _targetPoint = target;
    _isDriveToPoint = true;
    _isDrivingForward = node().Position().z < target.z;
}

// Straight at the point, speeding up each frame, never past it; it rests there until the next drive.
void TestRoomCar::OnFrame() {
    if (!_isDriveToPoint)
        return;
    const float top = _isDrivingForward ? speedForwardDrive : speedBackDrive;
    // With the default 0.2 a frame, the forward limit of 10 takes about 50 frames and the reverse
    // limit of 2 about 10.
    _currentSpeed = std::min(top, _currentSpeed + acceleration);
    const Vec3 at = node().Position();
    const Vec3 toTarget = _targetPoint - at;
    const float step = _currentSpeed * Time::Delta();
    // Landing on the point once a step covers the rest also keeps a zero-length vector out of
    // Normalized.
    node().SetPosition(toTarget.Length() <= step ? _targetPoint : at + toTarget.Normalized() * step);
}

} // namespace gm
