/*
 * Grows a shell together with its collider, fills a ripening bar, then opens and asks the level's
 * enemy generator for a car. StartTransformToEnemy sets off a chain: Rescale ends in OnShowed,
 * which starts Hatch, which starts the enemy's waking and the shrinking of the scrap, whose end
 * destroys the node. DestroyCocoon cuts that chain short. _carEnemyGO joins the two paths by
 * holding the hatched car until it dies or is removed.
 */
#include "gameplay/level/cocoon.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/destruct_object.h"

namespace gm {
namespace {

constexpr Vec3 kEnemyOffset{0, 0.25f, 0};
constexpr float kSecondsUntilEnemyWakes = 0.8f;
constexpr float kSecondsThatScrapLies = 5;

} // namespace

void Cocoon::OnCreate() {
    // The collider starts with no size, like the shell, and grows with it in Rescale.
    mainCollider->SetRadius(0);
}

void Cocoon::OnEnable() {
    artGO->SetLocalScale(0);
    if (BarSystem)
        BarSystem->SetProcBarValue(0);
    else
        Log::Error(" Bar system not usign to  {}", node().Name());
}

void Cocoon::StartTransformToEnemy(Pool::Enemy enemyType) {
    _enemyType = enemyType;
    ScaleCocoonTo(scaleArtCocoon, [this] { OnShowed(); });
}

void Cocoon::OnShowed() {
    StartRoutine(Hatch());
}

void Cocoon::ScaleCocoonTo(float target, Action<> onEnd) {
    // A call during a run is dropped whole, its onEnd included.
    if (!_growing.IsRunning())
        _growing = StartRoutine(Rescale(artGO, target, std::move(onEnd)));
}

void Cocoon::ScaleScrapBottomTo(float target, Action<> onEnd) {
    if (!_shrinking.IsRunning())
        _shrinking = StartRoutine(ShrinkScrapBottom(target, std::move(onEnd)));
}

Routine Cocoon::Rescale(Ref<Node> part, float target, Action<> onEnd) {
    const float start = part->LocalScale().x;
    for (float elapsed = 0; elapsed < timeScaling;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float scale = Lerp(start, target, elapsed / timeScaling);
        part->SetLocalScale(scale);
        // The scrap's bottom is rescaled here too, and must not move the collider's radius.
        if (part == artGO)
            mainCollider->SetRadius(scale);
    }
    // Frames seldom end exactly on timeScaling, so the final size is set outright.
    part->SetLocalScale(target);
    if (onEnd && !_isDestroying)
        onEnd();
}

Routine Cocoon::ShrinkScrapBottom(float target, Action<> onEnd) {
    co_await Seconds(kSecondsThatScrapLies);
    co_await Rescale(scrapBottomGO, target, std::move(onEnd));
}

Routine Cocoon::Hatch() {
    for (float elapsed = 0; elapsed < timeTransforming; elapsed += Time::Delta()) {
        // With timeTransforming at 5, the bar shows 0.4 after two seconds.
        if (BarSystem) // a cocoon without one has said so, and ripens unseen
            BarSystem->SetProcBarValue(elapsed / timeTransforming);
        co_await NextFrame();
    }
    Open();
    if (!Level_Controller::Instance()->Enemy_Generator->StopALLgeneration) {
        CreateEnemy();
        StartRoutine(WakeEnemy());
    }
    // The bottom's five seconds count from the opening, whether or not an enemy came out.
    ScaleScrapBottomTo(0, [this] { OnHidden(); });
}

Routine Cocoon::WakeEnemy() {
    co_await Seconds(kSecondsUntilEnemyWakes);
    ActivateEnemy();
}

void Cocoon::Open() {
    if (BarSystem)
        BarSystem->node().SetActive(false);
    mainCollider->SetEnabled(false);
    artGO->SetActive(false);
    // Directly under the cocoon's node the scrap does not depend on artGO, which has just been
    // switched off, and it goes when OnHidden destroys the node.
    scrapBottomGO->SetParent(node());
    scrapBottomGO->SetActive(true);
    TransformParticle->SetActive(true);
}

void Cocoon::CreateEnemy() {
    const Ref<EnemyGenerator> generator = Level_Controller::Instance()->Enemy_Generator;
    _carEnemyGO = generator->CreateEnemyByType(_enemyType, node().Position() + kEnemyOffset, Quat::Identity);
    if (!_carEnemyGO)
        return;

    // Once dead, the car goes back to the pool and may return as someone else.
    const auto onDeath = [cocoon = Ref<Cocoon>(this), generator](Car& dead) {
        if (cocoon)
            cocoon->_carEnemyGO = nullptr;
        generator->EnemyDeath(dead);
    };
    // CreateEnemyByType has already initialised and registered the car. This second Init brings in
    // onDeath, which calls EnemyDeath itself so that the car is still deregistered and counted.
    Car_Enemy& car = *_carEnemyGO->Get<Car_Enemy>();
    car.Body_RB->SetKinematic(true);
    car.Init(onDeath, false);
}

void Cocoon::ActivateEnemy() {
    // The car may have died or been removed during the 0.8 seconds before waking.
    if (!_carEnemyGO)
        return;
    _carEnemyGO->Get<Car>()->Body_RB->SetKinematic(false);
    _carEnemyGO->SetLayer(Layers::kEnemy);
}

void Cocoon::OnCollisionEnter(const Collision& hit) {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    Ref<Car> car;
    if (level && level->TryGetCarByInstanceID(hit.OtherNode().InstanceId(), car, false, false, true))
        DestroyCocoon();
}

void Cocoon::DestroyCocoon() {
    if (std::exchange(_isDestroying, true))
        return;
    // The routines stop first, so a half-ripe cocoon cannot hatch after it has been smashed.
    StopAllRoutines();
    destructObjectSystem->Destruct(node().Position());
    mainCollider->DestroyComponent();
    RemoveEnemy();
    DestroyComponent();
}

void Cocoon::RemoveEnemy() {
    const Ref<Node> enemy = std::exchange(_carEnemyGO, nullptr);
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // Deregister gives false for a car that has already left the registry, so one enemy is not
    // counted twice. This path does not go through EnemyDeath, hence the counter below.
    if (!enemy || !level->Enemy_Generator->Deregister(*enemy->Get<Car>()))
        return;
    enemy->SetActive(false);
    level->Missions->AddMissionCounter(Missions_Level::Type::EmemyKilled, 1);
}

} // namespace gm
