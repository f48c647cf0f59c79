// A car's life: set-up, play, death and the burst.

#include "gameplay/cars/car.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car_eat_trigger.h"
#include "gameplay/cars/car_on_ground_trigger.h"
#include "gameplay/cars/car_scrap.h"
#include "gameplay/cars/gadgets/car_gadget.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"
#include "gameplay/cars/wheels/car_wheel_trails.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

constexpr float kSparkSeconds = 0.5f;
constexpr float kBurstDepth = 3; // the burst's centre lies this far below the car, so that scraps fly up

// The causes of death that fling an ordinary car's scraps outwards. After any other cause they get
// the plain Init, without force or centre.
bool ThrowsScraps(Car::DamageType killedBy) {
    using enum Car::DamageType;
    return killedBy == Eat || killedBy == Bomb || killedBy == Bullet || killedBy == EatTuboBite;
}

} // namespace

void Car::OnStart() {
    // In the garage none of the parts below are set up, so the triggers get no callbacks.
    if (arena::InGarage())
        return;

    if (MassPoint && Body_RB) {
        // The point is attached to the car's node first, so that its local position is measured
        // from the car when it becomes the centre of mass.
        MassPoint->SetParent(node());
        Body_RB->SetCenterOfMass(MassPoint->LocalPosition());
    }
    if (OnGroundTrigger) {
        // With self-righting off, the trigger gets no action and a time of 0, but it still reports
        // the ground.
        OnGroundTrigger->Init(Bind(this, &Car::OnGroundCollison), Bind(this, &Car::OnGroundCollison_OnCar),
                              TurnOn ? Action<>(Bind(this, &Car::OnTurnOn)) : nullptr, TurnOn ? TurnOn_TimeTo : 0);
    }
    if (WheelsArt)
        _speedMultiplierForWheelArt = 3 * WheelsArt->SpeedMultiplier;
    if (Trails_V2)
        Trails_V2->Init(*this, Trail_Angle, Trail_EndTime, Trail_MinSpeed);
    if (EatTrigger)
        EatTrigger->Init(Bind(this, &Car::EatCarAction), EatAnimator, TurboBite, CurrentActorType);
}

void Car::OnEnable() {
    // The layer is remembered the first time only. A burst moves the car to the wreck layer, so
    // reading it again on reuse could store that layer as the original.
    _layerOnInit = _layerOnInit.value_or(node().Layer());
    node().SetLayer(*_layerOnInit);
    if (Body_RB && CurrentActorType != ActorType::Static)
        Body_RB->SetConstraints(Freeze::None);
    shocked = false;
    StopPlayingBiteScraps();
    // Showroom cars stop here: their mouth is not switched on and no guns are generated.
    if (arena::InShowroom())
        return;

    if (EatTrigger)
        EatTrigger->Activate(true);
    // Undoes an earlier burst by showing the body parts again and hiding the scraps.
    SetWhole(true);
    IsDeath = false;
    _lastDamageTypeToDeath = DamageType::Undefine;
    if (TopGunPlatform)
        TopGunPlatform->GenerateGuns(*this);
}

void Car::OnDisable() {
    if (Body_RB)
        Body_RB->SetKinematic(false);
    TryDisableFlameEffect();
    EndShockEffect();
}

// OnEnable clears the death state but does not refill health or set `IsActive`, so a reused car
// needs this call before OnFrame does anything for it.
void Car::Init(Action<Car&> onDeath) {
    IsActive = true;
    IsDeath = false;
    OnDeath = std::move(onDeath);
    if (EatTrigger)
        EatTrigger->Activate(true);
    currentMaxSpeed = MaxSpeed;
    HP_CurrentPoints = HP_StartPoints;
    DisableDeceleration();
}

void Car::OnFrame() {
    if (!IsInPlay())
        return;

    const float killHeight = GameConstants::instance().MinPositionY_ToKillActor;
    if (node().Position().y < killHeight) {
        Log::Info("Kill zone posY < {}", killHeight);
        // This sets `IsDeath`, so the check at the top ends later frames and a falling car is
        // killed once.
        DeathFunctional();
    }
    if (_isPlayingBiteScrapsParticleSystem) {
        _currentTimeToAttenuation += Time::Delta();
        if (_currentTimeToAttenuation > kSparkSeconds)
            StopPlayingBiteScraps();
    }
}

void Car::SetEndGame() {
    IsActive = false;
    if (TurboBite)
        TurboBite->BiteEnemy();
    Disarm();
    TryDisableFlameEffect();
    StopPlayingBiteScraps();
}

// Disarms the car, tells the owner, then the other listeners, and starts the burst last. An
// override that skips this also skips those reports.
void Car::DeathFunctional() {
    IsDeath = true;
    Disarm();
    StopPlayingBiteScraps();
    // The callback is emptied before it runs, so a second death cannot call it again, and a new
    // one set by Init during the call is not wiped afterwards.
    if (const Action<Car&> onDeath = std::exchange(OnDeath, nullptr))
        onDeath(*this);
    OnDied.Fire(*this);
    EndShockEffect();
    TryDisableFlameEffect();
    // The callbacks above may have switched the node off, so its state is checked only now.
    if (Scraps_Container && node().IsActive())
        StartRoutine(ScrapsOn_Delayer());
}

void Car::SetMouthAndRamsActive(bool active) {
    if (EatTrigger)
        EatTrigger->Activate(active);
    for (const Ref<Car_Gadget>& ram : {ram_Gadget_L, ram_Gadget_R}) {
        if (ram)
            ram->Activate(active);
    }
}

void Car::Disarm() {
    SetMouthAndRamsActive(false);
    for (const Ref<Gun_RotatePlatform>& turret : {TopGunPlatform, ConstructGunPlatform}) {
        if (turret)
            turret->ActivateGuns(false);
    }
}

// The listed parts and the scrap container are always switched opposite ways. Without a container
// nothing is hidden, so the car never vanishes with no scraps to replace it.
void Car::SetWhole(bool whole) {
    if (!Scraps_Container)
        return;
    for (const Ref<Node>& part : Scraps_ListOff) {
        if (part)
            part->SetActive(whole);
    }
    Scraps_Container->SetActive(!whole);
}

Routine Car::ScrapsOn_Delayer() {
    // Taken before the wait, so the burst stays centred where the car died even if it moves on. A
    // car at height 5 gets a centre at height 2.
    const Vec3 center = node().Position() + Vec3::Down * kBurstDepth;
    const bool isPlayer = CurrentActorType == ActorType::Player;
    SetWhole(false);
    SetExplotionEffect(node().Position());
    if (!isPlayer)
        node().SetLayer(Layers::kWreck); // or its unseen hull would stand in the way until the pool takes it back
    // The container was switched on just above; the wait gives the scraps a frame of being active
    // before they are initialised.
    co_await NextFrame();

    for (const Ref<Car_Scrap>& scrap : Scraps) {
        // The player's scraps are flung whatever the cause of death; other cars depend on
        // ThrowsScraps.
        if (isPlayer || ThrowsScraps(_lastDamageTypeToDeath))
            scrap->Init(Scraps_Force, center, Scraps_Radius, isPlayer);
        else
            scrap->Init();
    }
}

void Car::SetExplotionEffect(Vec3 contactPoint) const {
    if (Explosion_effect == Pool::Exp::none)
        return;
    // The pool may return nothing, in which case no effect is shown.
    if (const Ref<Node> effect = Pool::GetExp(Explosion_effect))
        effect->SetPose(contactPoint, Quat::Identity);
}

Ref<Car_Gadget> Car::CreateRam(Node& connector, int id, int level, bool isRight) {
    const Gadgets_RamsConfig::Ram* ram = Gadgets_RamsConfig::Instance().GetRam_ID(id);
    if (!ram)
        return nullptr;
    // In the test room the left-hand template is used on both sides.
    const bool mirrored = isRight && !arena::InTestRoom();
    const Ref<Car_Gadget> gadget = Car_Gadget::Mount(mirrored ? ram->PathRight : ram->PathLeft, connector);
    // Mount can fail, so the upgrade is applied only to a ram that exists, and the caller must
    // expect null.
    if (gadget)
        gadget->Init(ram->GetUpgrage(level));
    return gadget;
}

} // namespace gm
