#pragma once

#include "gameplay/cars/car.h"

namespace gm {

class Canister;
class CardKeyObject;
class CarSound;
class EnemyGenerator;
class Label;
class MissionShauts;
class Picture;
class SoundListener;

// The car that the player drives. It always accelerates; the keys or the HUD's flags steer it, and holding both sides
// spins it about and then reverses it. It adds the turbo, bombs, its bars, equipment and one revive.
class Car_Player : public Car {
public:
    struct DronPoint {
        Ref<Node> point;
        bool isConnectedDrone = false;
    };

    // Parts
    Ref<Node> SoundListener_Connector;
    Ref<SoundListener> studioListener;
    Ref<CarSound> carSound;
    Ref<Node> Arrow;
    Ref<MissionShauts> missionShauts;
    Ref<Animator> mainGunAnimator;
    Ref<Car_Player_Gadgets> Gadgets;
    std::vector<DronPoint> DronPoints;

    // The HUD's controls set these. The bomb flag is a request, which a drop clears.
    bool guiLeftPress = false;
    bool guiRightPress = false;
    bool guiTurboPress = false;
    bool guiBombPress = false;
    int CurrentTurbo = 0; // the HUD's turbo button: 0 is held, 1 toggles

    // The back turn and the reverse gear
    bool PoliceBack_ON = true;
    float PoliceBack_Speed = 5;
    bool GoBack_ON = true;
    float GoBack_SpeedToOn = 1.5f;
    float GoBack_SpeedAcseleration = 15;
    float GoBack_MaxSpeed = 50;

    // For some steps after a turn, the velocity is bent toward the nose.
    bool StabilizeOutDrift = false;
    int StabilizeOutDrift_TimeInFrames = 50;
    float StabilizeOutDrift_Multiplier = 0.5f;
    float StabilizeOutDrift_MinAngle = 0.25f;

    // In the air, a pitch between these two angles is pulled back to level.
    bool StabilizeON_FB = false;
    float StartAngelToStabilize_FB = 5;
    float MaxAngelToStabilize_FB = 50;
    float StabilizeMultiplier_FB = 10;

    // Enemies in a cone ahead are slowed, so that they can be caught.
    float minDistToDecelerationEnemies = 14;
    float angleToDecelerationEnemies = 50;
    float timeDeceleratingEnemies = 2.5f;
    float substractSpeedDeceleratingEnemies = 50;

    // The turbo
    float Turbo_SpeedAcseleration = 50;
    float Turbo_MaxSpeed = 500;
    float Turbo_CurrentPercent = 100;       // may end a little below 0
    float Turbo_ExpensePercentPerFrame = 1; // each physics step
    float TurboSection_Time = 0.4f;         // the shortest burst
    Ref<Animator> Turbo_Animator;
    Event<> OnTurboStart; // on every step of turbo
    Event<> OnTurboStop;

    // Bombs
    Ref<Node> BombGeneratePoint;
    int Bomb_Count = 10;
    float Bomb_TimeToNext = 1;

    // The display above the car. A fill shows its share by its x scale.
    Ref<Node> HPbarParant, HPbarContainer, HPbar, HPbar_White, TurboBar;
    Ref<Picture> BobmIco;
    Ref<Label> BombCounter;

    bool ReviveCan = true;
    RefList<Canister> CanistersInBaskets;
    RefList<CardKeyObject> CardKeysInBaskets;
    Event<float> OnAddMedkitHp;

    // Takes the six upgradable stats from that car's configuration, at the levels in the save.
    void ApplySavedStats(int carId);
    // Comes before Init. Hit points go to the car's own bar, so `dmg` is not used.
    void GUI_SetListeners(Action<float, float> dmg, Action<float> turbo, Action<int> bomb);
    void Init(Action<Car&> onDeath) override;
    void SetEndGame() override;
    void SetSoundListener(Ref<SoundListener> listener);

    void GetDmgByType(Ref<Node> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) override;
    // Offers the run's one revive; when that is used up, dies and gives false. `onRevive` may be empty.
    bool TryRevive(Action<> onRevive);
    void Revive();
    bool IsReviving() const { return _revavingProcess; }
    void DeathFunctional() override;
    void OnGroundCollison(bool ground) override;

    void CollectObject(CollectibleObject::Type type, float count) override;
    void AddMedkitHp(float countPointsHp);
    void AddBomb(int count);
    void GenerateBomb();

    void GUI_LeftButton(bool press) { guiLeftPress = press; }
    void GUI_RightButton(bool press) { guiRightPress = press; }
    void GUI_TurboButton(bool press) { guiTurboPress = press; }
    void GUI_BombButton(bool press) { guiBombPress = press; }
    void SetUnPressAllControlls();

    // For the tutorial.
    void SetLockOnTurns(bool lockTurns) { _tutorialLockTurns = lockTurns; }
    void Set_CanBomb(bool canBomb) { _canBomb = canBomb; }
    // Held off while a lesson's card waits, when no turbo button is on screen but the key still reaches the car.
    void Set_CanTurbo(bool canTurbo) { _canTurbo = canTurbo; }
    void SetUnDeath() { _unDeath = true; }
    void SetHP_TutboBars_Enabled(bool locEnabled);
    void SetBombsCounter_Enabled(bool locEnabled);

    void TurboLogic();
    void StopTurbo();
    void TurboAdd(float count);
    bool IsTurboInWork() const { return _turboInWork; }

    // Refreshes every display.
    void ReInitGUI();
    void GetDmgForBar(float maxHP, float curHP);

    // Mounts the saved rams of the current car, or of that one, in place of any that are there.
    void ReInitRams();
    void ReInitRams(int carId);
    // Null when all are taken.
    DronPoint* GetFreeDronePoint();
    // Gives the turrets their source of targets.
    void SetEnemyGenerator(Ref<EnemyGenerator> enemyGnrs);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& hit) override;

private:
    // car_player_driving.cpp
    void PressedTurns();
    void StabilizeOutDrift_Checker();
    void PushBack();
    void StraightenDrift();
    void PoliceBackFunction();
    void GoBackFunction();
    void StabilizerFunction();
    void DecelerationEnemiesLogic();

    // car_player_turbo.cpp
    void StartTurbo();
    void SetTurboReserve(float percent);
    Routine TurboSectionsDelayer();

    // car_player_equipment.cpp
    void PressedBomb();
    Routine BombDelayer();
    Routine CreateRamById_Cor(int ramId);

    // car_player_bars.cpp
    void SetUpBars();
    void HoldBarsStill();
    void ShowHitPoints();
    void ShowBombCount();
    Routine HPbar_White_Delayer(float maxHP, float curHP);
    Routine HPbar_Scaler_Delayer(float dmg);

    Action<float, float> OnGetDmg;
    Action<float> OnTurboCheng;
    Action<int> OnBombCheng;

    bool _pressedLeft = false;
    bool _pressedRight = false;
    bool _tutorialLockTurns = false;
    bool _policeBack = false;
    bool _policeBack_lastPressedLeft = false;
    int _stabilizeOutDrift_Counter = 0; // -1 while a turn is held, then the steps left
    int _currentFrameToFreezingEnemies = 0;
    int _currentFrameToCalcTimeOfFlyCar = 0;
    int _counterCollisionSound = 0;

    bool _turboWork_Section = false;
    bool _turboInWork = false;
    bool _canBomb = true;
    bool _canTurbo = true;
    int _currentBombID = 0;
    bool _revavingProcess = false;
    bool _unDeath = false;
    RoutineHandle _createRamDelayer_Cor;

    RoutineHandle _whiteRoutine, _swellRoutine;
    float _lastHP_percent = 1; // what the trailing fill shows
    bool _canReInitWhite = true;
    bool _isIncreasingScaleHPBar = false;
};

} // namespace gm
