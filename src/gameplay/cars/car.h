#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/node.h"
#include "gameplay/game/pool.h"
#include "gameplay/level/objects/collectible_object.h"

namespace gm {

class Animator;
class Car_EatTrigger;
class Car_Gadget;
class Car_OnCar_Effect;
class Car_OnGroundTrigger;
class Car_Player_Gadgets;
class Car_Player_TurboBite;
class Car_Scrap;
class Car_WheelsArt_Controller;
class Car_WheelTrails_v2;
class Gun_RotatePlatform;
class ParticleSystem;
class RigidBody;

GM_ENUM(ActorType, Player, Enemy, Civil, Boss, Minion, None, Static, TestRoomBox);

// Every vehicle: one rigid body that is pushed ahead while it is on the ground, and turned by its steering flags.
// A subclass decides what the car wants; this decides how it moves, eats and dies. All speeds are squared.
class Car : public Component {
public:
    GM_NESTED_ENUM(DamageType, Undefine, Eat, Bomb, Ram, Flame, Bullet, Collision, Explotion, EatTuboBite, Water);

    ActorType CurrentActorType = ActorType::Player;

    // Parts. All but the body may be missing.
    Ref<RigidBody> Body_RB;
    Ref<Node> MassPoint;
    Ref<Car_OnGroundTrigger> OnGroundTrigger;
    Ref<Car_EatTrigger> EatTrigger;
    Ref<Animator> EatAnimator;
    Ref<Car_Player_TurboBite> TurboBite;
    Ref<Car_WheelsArt_Controller> WheelsArt;
    Ref<Car_WheelTrails_v2> Trails_V2;
    Ref<Car_Player_Gadgets> CarGadgetsSystem;
    Ref<Gun_RotatePlatform> TopGunPlatform, ConstructGunPlatform;
    Ref<Node> Ram_Connector_L, Ram_Connector_R;
    Ref<Car_Gadget> ram_Gadget_L, ram_Gadget_R;
    Ref<Node> FlameConnector; // a car without one cannot burn
    Ref<Node> PointDropResources;
    Ref<ParticleSystem> BiteScrapsParticleSystem, BiteScrapsParticleSystem2;

    // Fighting
    float HP_StartPoints = 100;
    float HP_CurrentPoints = 100;
    float EatDmgPerFrame = 1; // per physics step of contact
    std::vector<DamageType> immunityDamageType;
    float ShokerPercent = 100; // of a shock's length and damage
    int ResourcesCounter_Min = 1;
    int ResourcesCounter_Max = 1;

    // Driving
    bool CanGo = true;
    float MaxSpeed = 100;
    float SpeedAcseleration = 20;
    float Turn_Speed = 2; // degrees a step
    bool Turn_Smooth = false;
    float Turn_SmoothSpeed = 0.05f; // share of Turn_Speed gained each step
    bool DriftSlowelly = false;     // turning lowers the speed cap
    float DriftSlowelly_SpeedMin = 10;
    float DriftSlowelly_SpeedToSlow = 1;

    // Rolls between these two angles are pulled back to level.
    bool StabilizeRotate = true;
    float StartAngelToStabilize = 5;
    float MaxAngelToStabilize = 50;
    float StabilizeMultiplier = 1; // divides the correction: 1 levels the car in one step

    // Self-righting: a push after every TurnOn_TimeTo steps without ground.
    bool TurnOn = true;
    int TurnOn_TimeTo = 100;
    float TurnOn_Force = 3000;

    // Looks. The speeds are shares of the full angle, each step.
    bool BodyTilt_ON = false;
    float BodyTilt_MaxAngle = 30;
    float BodyTilt_Speed = 0.1f;
    Ref<Node> BodyTilt_Transform;
    bool WheelTurn_ON = false;
    float WheelTurn_MaxAngle = 30;
    float WheelTurn_Speed = 0.1f;
    Ref<Node> WheelTurn_Wheel1, WheelTurn_Wheel2;
    float Trail_Angle = 20;
    int Trail_EndTime = 30;
    float Trail_MinSpeed = 10;

    // The burst. A car without a container stays whole.
    RefList<Node> Scraps_ListOff;
    Ref<Node> Scraps_Container;
    RefList<Car_Scrap> Scraps;
    float Scraps_Force = 2000;
    float Scraps_Radius = 4;
    Pool::Exp Explosion_effect = Pool::Exp::none;

    // State
    bool IsActive = false; // in play: from Init to SetEndGame
    bool IsDeath = false;
    bool onGround = false;
    bool OnGround_OnCar = false;
    bool shocked = false;
    bool turnLeft = false;
    bool turnRight = false;
    bool goBack = false;
    float currentSpeed = 0;
    float currentMaxSpeed = 10;
    float LastMagnitude = 0; // the squared speed before the last step's collisions
    Vec3 LastVelociti;

    // Every death, for any number of listeners, after the owner's own `onDeath`.
    Event<Car&> OnDied;

    // Puts the car into play, whole and at full pace. `onDeath` runs at most once.
    virtual void Init(Action<Car&> onDeath);
    // Takes it out of play for good.
    virtual void SetEndGame();

    // Every hit on every car comes through here. `attackerCar` may be null.
    virtual void GetDmgByType(Ref<Node> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar);
    // One physics step of this car's mouth on another car.
    virtual void EatCarAction(Car& car);
    virtual void DeathFunctional();
    virtual void CollectObject(CollectibleObject::Type /*type*/, float /*count*/) {}

    // Damage in every frame for some seconds. Each is ignored while the last one lasts.
    virtual void Shocker(float sec, float dmg);
    void Flame(float time, float dmg, Pool::FlamesOnCar flame);
    void TryDisableFlameEffect();

    void StartPlayingBiteScraps();
    void StopPlayingBiteScraps();
    void SetExplotionEffect(Vec3 contactPoint) const;

    // The ground sensor's reports.
    virtual void OnGroundCollison(bool ground) { onGround = ground; }
    virtual void OnGroundCollison_OnCar(bool car) { OnGround_OnCar = car; }
    void SetOnGround(bool onground) { onGround = onground; }
    // One self-righting push.
    void OnTurnOn();

    void SetTurnLeft(bool rotate) { turnLeft = rotate; }
    void SetTurnRight(bool rotate) { turnRight = rotate; }
    // -1 is left, 1 is right, and 0 is neither or both.
    float Steering() const { return static_cast<float>(turnRight - turnLeft); }
    void SetCurrentMaxSpeed(float maxSpeed) { currentMaxSpeed = maxSpeed; }
    void SetSpeedGadget(float percent);
    void TurboPushEnemies_Force(Vec3 vector, float push);
    // Turns to face a point, staying level.
    void LookAt(Vec3 targetPos);

    // A slow-down scales both the speed cap and the push. The first two are ignored while one is in force.
    void DoDeceleration(float deltaSpeed);
    void DoDeceleration(float time, float deltaSpeed);
    void DoDecelerationByPerc(float percent); // a factor: 1 is full speed
    void DisableDeceleration();
    bool IsDecelerating() const { return _isDecelerating; }

    // Null, with an error, for an id or a template that does not exist.
    static Ref<Car_Gadget> CreateRam(Node& connector, int id, int level, bool isRight);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool IsInPlay() const { return IsActive && !IsDeath; }
    void SetMouthAndRamsActive(bool active);
    // `angle` is 0..360. Between the two limits, either way, it is moved 1 / `divisor` of the way to level.
    static float Levelled(float angle, float startAngle, float maxAngle, float divisor);

    Action<Car&> OnDeath;
    float turn_SmoothCounter = 0;
    DamageType _lastDamageTypeToDeath = DamageType::Undefine;
    Ref<Car> _attakerCar;
    ActorType _attackerActorType = ActorType::None;

private:
    // car_driving.cpp
    void Steer();
    void PushAhead();
    void StabilizeRoll();
    void TiltBody();
    void TurnWheels();

    // car_damage.cpp
    float AmountFromAttacker(float dmg) const;
    bool IsSparedByAttacker() const;
    void ReportKill(DamageType damageType);
    Routine ShockerDelayer(float sec, float dmg);
    Routine FlameDelayer(float time, float dmg, Pool::FlamesOnCar flame);
    void EndShockEffect();

    // car.cpp
    void Disarm();
    void SetWhole(bool whole);
    Routine ScrapsOn_Delayer();

    std::optional<int> _layerOnInit;
    Ref<Car_OnCar_Effect> _shockerEffect, _flameEffect;
    bool _isDecelerating = false;
    float _multiplyDeceleration = 1;
    bool _isPlayingBiteScrapsParticleSystem = false;
    float _currentTimeToAttenuation = 0;
    float _bodyTiltCounter = 0;   // -1..1
    float _wheelTurn_Counter = 0; // -1..1
    float _wheelSpin = 0;         // degrees
    float _speedMultiplierForWheelArt = 1;
};

} // namespace gm
