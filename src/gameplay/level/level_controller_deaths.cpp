// What a dead car leaves behind: a ruby, resources, a shout, a cocoon.

#include "engine/physics/physics.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/double_kill_controller.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/cocoon.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/collectible_objects_level.h"

namespace gm {
namespace {

constexpr float kRubyThrow = 2.5f; // an impulse: the heavier the ruby, the shorter its hop
constexpr float kSecondsUntilRubyIsCollectable = 0.45f;

} // namespace

void Level_Controller::EnemyDead(Car& car) {
    CarDead(car);
    DoubleKill->EnemyDeath();
    // The enemies that the end of play clears away die too, but the results count the aliens killed in play. The
    // sweep takes each car out of play before it dies; the kill that wins the stage ends play first and still counts.
    if (car.IsActive)
        ++_enemyDeathCount;
    const bool isFarOff = Distance(Player->node().Position(), car.node().Position()) >= DistanceToHidenKill;
    if (isFarOff && !_hasEnded && !DoubleKill->IsPlayingShauts())
        PlayPanel()->Shauts->ShowHidenKill();
}

void Level_Controller::CivilDead(Car& car) {
    CarDead(car);
    DoubleKill->EnemyDeath();
}

void Level_Controller::CarDead(Car& car) {
    const Node& rubyPoint = car.PointDropResources ? *car.PointDropResources : car.node();
    StartRoutine(SpawnRuby_Cor(rubyPoint.Position()));
    if (DropsResources(car) && car.ResourcesCounter_Max > 0) {
        const int count = Random().Range(car.ResourcesCounter_Min, car.ResourcesCounter_Max + 1);
        ResourcesCollectibles->ResourcesSpawn(car.node().Position(), count);
    }
}

bool Level_Controller::DropsResources(const Car& car) const {
    const auto draw = static_cast<float>(Random().Range(0, 100));
    switch (car.CurrentActorType) {
    case ActorType::Enemy:
    case ActorType::Minion: return draw <= LevelInfo->EnemiesPercent;
    case ActorType::Civil: return draw <= LevelInfo->CivilsPercent;
    default: return false;
    }
}

Routine Level_Controller::SpawnRuby_Cor(Vec3 point) {
    const Ref<Node> node = Pool::GetRuby();
    if (!node)
        co_return;
    const Ref<CollectibleObject> ruby = node->Get<CollectibleObject>();
    node->SetPosition(point);
    node->SetLayer(Layers::kScrap);
    ruby->ColliderTrigger->SetEnabled(false);
    if (ruby->RB)
        ruby->RB->AddForce(Vec3{Random().Value(), 1, Random().Range(0.5f, 1.f)} * kRubyThrow, ForceMode::Impulse);
    else
        Log::Error("the ruby {} has no rigid body", node->Name());

    co_await Seconds(kSecondsUntilRubyIsCollectable);
    if (!ruby)
        co_return;
    ruby->ColliderTrigger->SetEnabled(true);
    node->SetLayer(Layers::kPickup);
    CollectibleObjects->AddCollectibleObject(*ruby);
    if (ArrowToTargetSystem->arrowTargetType() == ArrowToTarget::TargetType::Ruby)
        ArrowToTargetSystem->AddCollectibleObjectToTargets(*ruby);
    CollectibleObjects->AddToMagnetList(*ruby);
}

void Level_Controller::Action_CivilKilledByEnemy(Node& carCivilGO) {
    if (!Enemy_Generator || Enemy_Generator->StopALLgeneration)
        return;
    const Template model = Templates::Load(GameConstants::instance().PathToPrefab_Cocoon);
    Node& cocoon = model.Instantiate(carCivilGO.Position(), Quat::Identity);
    cocoon.Get<Cocoon>()->StartTransformToEnemy(carCivilGO.Get<Car_Civil>()->CocoonTranformToEnemyType);
    carCivilGO.Destroy();
}

} // namespace gm
