#pragma once

#include "engine/scene/node.h"

namespace gm {

class Animator;
class Car;
class Car_Player;
class EnemyGenerator;
class Gun_Controller;

// A turret: it finds a target, hands it to its guns and turns them to it. On the player's car it builds its guns from
// the save, and doubles as the basket in which canisters and card keys ride.
class Gun_RotatePlatform : public Component {
public:
    struct ConnectorClass {
        int Slot_ID = 0; // the car's turret slot whose gun goes here
        Ref<Node> Connector;
        Ref<Gun_Controller> Gun;
    };

    std::vector<ConnectorClass> Guns;
    Ref<Node> pointForCanister;
    Ref<Node> pointForCardKey;
    Ref<Animator> ShowAnimator; // "is_ON", "is_BASKET"; may be null

    // Speeds are degrees a physics step. A sector limits the y (x) of the part's local quaternion: 1 is all round.
    Ref<Node> RotatePlatform;
    float RotateSpeed_Platform = 2;
    float RotatePlatform_Sector = 0;
    bool Rotate_PredictionTarget = true;
    float Rotate_PredictionMultiplier = 2; // physics steps of lead for each unit of distance
    Ref<Node> RotateBarrel;
    Ref<Node> RotateBarrel_Point; // the barrel lies parallel to the line from here to the target
    float RotateSpeed_Barrel = 1;
    float RotateBarrel_Sector = 0.1f;

    float Radar_TimeToNextCheck = 0.5f;
    float Radar_Radius = 20;
    float RotateToNormal_TimeToRotate = 3; // seconds without a target before it turns back; 0 is never
    bool GunOnEnemy = false;               // then it arms itself, and hunts the player
    Ref<Node> Target;

    // Starts the search for the nearest enemy, and arms the guns. With no gun, the turret stays only as a basket.
    void Init(Ref<EnemyGenerator> enemyGnrs);
    // Starts aiming, and switches the guns on three seconds later.
    void Init();
    void ActivateGuns(bool activate);
    bool IsGunEquiped() const;

    // Builds the car's guns from the save, two frames later.
    void GenerateGuns(Car& thisGunOnCar);
    // In the garage the turret sinks and rises with its new guns, and takes no other request meanwhile.
    void ReInit();
    void ReInit(int carId);
    bool IsReInitingGuns() const { return _isReInitingGuns; }
    void ReInitGuns(int carId);
    // Null, with an error, for a gun or a level that does not exist.
    static Ref<Gun_Controller> CreateGun(Node& connector, int id, int level);
    static void ClearGunInConnector(Node& connector);

    void Show();
    void ShowBasket();
    void HideBasket();

    // One physics step of each part.
    void RotatePlatformFunc();
    void RotateBarrelFunc();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    Routine OnEnabled_Corut();
    Routine CheckTarget();
    Routine CheckDistToPlayer();
    Routine ActivateGunDelayer(float time);
    Routine GenerateBurrels_Delayer();
    Routine ReInit_Cor(int carId);

    RefList<Gun_Controller> MountedGuns() const;
    void HandTargetToGuns(Ref<Node> target, float distance);
    void SetShown(bool shown);
    void Mount(ConnectorClass& connector, int gunId);

    // gun_rotate_platform_aiming.cpp
    Vec3 AimPoint();
    void ReturnPlatformToRest();
    void ReturnBarrelToRest();
    void OnDestroy() override;

    Ref<EnemyGenerator> _enemyGenerator;
    Ref<Car_Player> _car_Player;
    Ref<Car> _thisGunOnCar;
    RoutineHandle _checkTarget_Corutine, _reInit_Cor;
    Vec3 _lastTargetPossition;
    float _distToCurrentTaget = 0; // stays 0 on an enemy, which therefore does not lead
    float _rotateToNormal_tTime = 0;
    float _stabilizeSector = 0; // the dead bands of the coarse steps
    float _stabilizeSector_Vertical = 0;
    float _rotateDirection = 1;
    float _whichWay = 0;
    bool _initing = false;
    bool _haveGun = false;
    bool _isBasket = false;
    bool _isReInitingGuns = false;
};

} // namespace gm
