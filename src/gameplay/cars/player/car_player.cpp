// The player's car from its start to its end: hits, the revive, death and pick-ups.

#include "gameplay/cars/player/car_player.h"

#include "engine/physics/physics.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/audio/car_sound.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/cars/wheels/offset_texture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/revive_level.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {
namespace {

constexpr std::string_view kSoundCollision = "event:/Objects/ActorHits/player_hit_01";
constexpr int kFramesBetweenCollisionSounds = 15;
constexpr int kFramesBeforeFlightCounts = 30;
constexpr int kBombsAfterRevive = 10;

} // namespace

void Car_Player::ApplySavedStats(int carId) {
    const CarsData::Car* stats = CarsData::Instance().GetCarData(carId);
    // An unknown car keeps the stats it already has.
    if (!stats)
        return;
    const Progress::Cars::Car& saved = *Progress::cars().GetCarInfo(carId);
    HP_StartPoints = stats->Get_HP(saved.HP_Level);
    EatDmgPerFrame = stats->Get_DamageEat(saved.DamageEat_Level);
    MaxSpeed = stats->Get_Speed(saved.Speed_Level);
    Turbo_ExpensePercentPerFrame = stats->Get_Turbo(saved.Turbo_Level);
    Turn_Speed = stats->Get_Turn(saved.Turn_Level);
    StabilizeMultiplier = stats->Get_Stabilize(saved.Stabilize_Level);
}

void Car_Player::OnStart() {
    Car::OnStart();
    CarGadgetsSystem = node().Get<Car_Player_Gadgets>();
    // In the garage the car gets no rams, gadgets or bars from here; the gadget system is looked
    // up before this, so it is known there too.
    if (Game::currentGameScene == Game::Scenes::Garage)
        return;

    if (Arrow)
        Arrow->SetActive(false);
    ReInitRams();
    Gadgets->Init();
    if (IsActive) // put into play before it was set up: its gadgets missed the switching on
        Gadgets->SetState(true);
    SetUpBars();
    if (!carSound)
        carSound = node().Get<CarSound>();
}

void Car_Player::GUI_SetListeners(Action<float, float>, Action<float> turbo, Action<int> bomb) {
    // Hit points are bound to the car's own bar, and the caller's first action is dropped.
    OnGetDmg = Bind(this, &Car_Player::GetDmgForBar);
    OnTurboCheng = std::move(turbo);
    OnBombCheng = std::move(bomb);
}

void Car_Player::Init(Action<Car&> onDeath) {
    Car::Init(std::move(onDeath));
    // This refreshes the displays, so the listeners must be in place by now.
    ReInitGUI();
    Gadgets->SetState(true);
    _currentBombID = Progress::cars().GetCurrentCar()->BombID;
    if (TurboBite)
        TurboBite->Init(*this);
}

void Car_Player::SetSoundListener(Ref<SoundListener> listener) {
    if (!SoundListener_Connector || !listener)
        return;
    Node& ears = listener->node();
    // The parent is set first, because the zero position and rotation that follow are relative to
    // it and put the listener exactly on the connector.
    ears.SetParent(SoundListener_Connector);
    ears.SetLocalPosition(Vec3::Zero);
    ears.SetLocalRotation(Quat::Identity);
    studioListener = listener;
}

void Car_Player::OnFrame() {
    if (!IsActive)
        return;
    // Counted in frames, and only while the car is active. After a sound sets it to 15, fifteen
    // frames must pass before another hit can be heard.
    if (_counterCollisionSound > 0)
        --_counterCollisionSound;
    Car::OnFrame();
    PressedTurns();
    PressedBomb();
    StabilizeOutDrift_Checker();
}

void Car_Player::OnCollisionEnter(const Collision& hit) {
    if (!Level_Controller::IsGamePlay || _counterCollisionSound > 0)
        return;
    const Node& other = hit.OtherNode();
    if (other.HasTag(Tags::kEnemy) || other.HasTag(Tags::kCivil) || other.HasTag(Tags::kStaticObject)) {
        Sound::PlayOneShotAttached(kSoundCollision, node());
        _counterCollisionSound = kFramesBetweenCollisionSounds;
    }
}

void Car_Player::OnGroundCollison(bool ground) {
    onGround = ground;
    // The count restarts on landing and on death, so small hops earn nothing. The first 30 calls
    // in the air are skipped, and from the 31st on each adds one physics step of flight: 50 calls
    // at 0.02 s give 20 steps, or 0.4 s.
    if (ground || IsDeath)
        _currentFrameToCalcTimeOfFlyCar = 0;
    else if (++_currentFrameToCalcTimeOfFlyCar > kFramesBeforeFlightCounts)
        WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::FlyOnCar,
                                                            Time::PhysicsStep());
}

void Car_Player::GetDmgByType(Ref<Node> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) {
    // Turbo makes the car immune, and so does a pending revive, during which the points may still
    // stand at or below zero.
    if (_unDeath || _revavingProcess || _turboInWork || !Level_Controller::IsGamePlay ||
        !Level_Controller::IsPlayerCanTakeDmg)
        return;
    Car::GetDmgByType(attakerGO, damageType, dmg, attackerCar);
    ShowHitPoints();
    // A car that is already dead after the base's handling is neither offered a revive nor killed
    // a second time.
    if (!IsDeath && HP_CurrentPoints <= 0)
        TryRevive(nullptr);
}

bool Car_Player::TryRevive(Action<> onRevive) {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // With the revive used up, or with no level or revive part to offer it, the hit is final.
    if (!ReviveCan || !level || !level->Revive) {
        DeathFunctional();
        return false;
    }
    level->Revive->Revive(std::move(onRevive));
    // Spent by the offer itself, not by its acceptance, so the next fatal hit ends the run
    // whatever the player chose.
    ReviveCan = false;
    _revavingProcess = true;
    CanGo = false;
    SetMouthAndRamsActive(false);
    // A kinematic body ignores forces, which holds the car in place until Revive lets it go.
    Body_RB->SetKinematic(true);
    _canBomb = true;
    return true;
}

void Car_Player::Revive() {
    // These lines undo what TryRevive froze. Clearing the reviving flag also lets hits count
    // again.
    CanGo = true;
    _revavingProcess = false;
    SetMouthAndRamsActive(true);
    Body_RB->SetKinematic(false);
    node().SetActive(true);

    Turbo_CurrentPercent = 100;
    // The count is set, not added to: a car with 3 bombs and one with 25 both come back with 10.
    Bomb_Count = kBombsAfterRevive;
    HP_CurrentPoints = HP_StartPoints;
    Gadgets->SetState(true);
    // Comes after the new turbo, bomb and hit point values, so that the displays show them.
    ReInitGUI();
    // Keeps the heading and drops pitch and roll, so an overturned car stands upright again: (170,
    // 90, 12) becomes (0, 90, 0).
    node().SetEuler({0, node().Euler().y, 0});
}

void Car_Player::DeathFunctional() {
    Car::DeathFunctional();
    // TryRevive can also be called while points remain, so they are zeroed here and the bar shows
    // empty.
    HP_CurrentPoints = 0;
    ShowHitPoints();
    CanGo = false;
    if (TurboBite)
        TurboBite->BiteEnemy();
    Body_RB->SetKinematic(true);

    // The arrow belongs to a level; in other scenes the death is complete at this point.
    if (!arena::InLevelScene())
        return;
    if (const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance())
        arrow->DisableArrow();
}

void Car_Player::SetEndGame() {
    Car::SetEndGame();
    if (HPbarParant)
        HPbarParant->SetActive(false);
    if (WheelsArt && WheelsArt->Chassy_Game_OffsetTexture)
        WheelsArt->Chassy_Game_OffsetTexture->IsActive(false);
}

void Car_Player::CollectObject(CollectibleObject::Type type, float count) {
    switch (type) {
    case CollectibleObject::Type::Bomb: AddBomb(ToInt(count)); break;
    case CollectibleObject::Type::Turbo: TurboAdd(count); break;
    case CollectibleObject::Type::HP:
        // Capped at the starting points: 90 of 100 plus 25 gives 100.
        HP_CurrentPoints = std::min(HP_CurrentPoints + count, HP_StartPoints);
        ReInitGUI();
        break;
    // Returning here, not breaking, keeps other types out of both the HUD's list and the mission
    // count below.
    default: return;
    }
    if (const Ref<HUD_Controller> hud = Level_Controller::PlayPanel())
        hud->PickingBoosters->AddPickingCollectibleToShowList(type, ToInt(count));
    // Counts one per pick-up, whatever its amount, and even when the points were already full.
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::BoostersCollect, 1);
}

void Car_Player::AddMedkitHp(float countPointsHp) {
    HP_CurrentPoints = std::min(HP_CurrentPoints + countPointsHp, HP_StartPoints);
    // Listeners get the full amount, not the gain: at 95 of 100, a heal of 10 reports 10 though
    // the points rise by 5. The points are already updated when they are called.
    OnAddMedkitHp.Fire(countPointsHp);
    ReInitGUI();
}

} // namespace gm
