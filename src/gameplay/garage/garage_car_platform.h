#pragma once

#include "engine/scene/component.h"
#include "gameplay/garage/categr_enum.h"

namespace gm {

class Animator;
class Car_Player;
class GarageRotateObjWithTouch;

// The turntable and the car on it: the playable car's template, emptied of all that drives or collides, kept alive
// by a small idle loop.
class Garage_CarPlatform : public Component {
public:
    Ref<Animator> ShowAnimator; // "is_ON", and "is_CHANGE" while the car changes
    Ref<Animator> UpgradeCarAnimator, CardsUpgradeCarAnimator;
    Ref<Node> CarPlace;
    Ref<GarageRotateObjWithTouch> GarageRotateObjWithTouchSystem;
    Ref<Animator> LockedCarAnimator; // "is_ON" over a car that is not owned
    Ref<Car_Player> CarPlayer;

    void Init();
    void CarCreate(int carId);
    void ChengCar(int newCarID);
    void Show();
    void Hide();
    void PlayAnim_UpgradingCar();
    void UnlockedAnim();
    bool IsChangingCar() const { return _isChangingCar; }
    int CurrentCarID() const { return _currentCarID; }

    static constexpr float kChangeSeconds = 1;

private:
    Routine ChangeCar_Cor(int newCarID);
    Routine CarIdleLoop();
    void StripForDisplay(Node& car);

    Ref<Node> _currentCar;
    int _currentCarID = -1;
    bool _isChangingCar = false;
    RoutineHandle _carEatAnimDelayer_Cor;
};

// One camera view per category, chosen by the booleans of one animator.
class Garage_Cameras : public Component {
public:
    Ref<Animator> CamerasAnimator;

    void Show(CategrEnum::Types type);
    void SetDeviceState();

private:
    Routine ClearOtherViews(CategrEnum::Types type);
};

// The decorative drawing table, which the library lights.
class Garage_Decore : public Component {
public:
    Ref<Animator> animatorDrawingTable;

    void SetStateAnimDrawingTable(bool state);

private:
    void OnCreate() override;
};

} // namespace gm
