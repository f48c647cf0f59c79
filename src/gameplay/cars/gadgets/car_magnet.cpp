/*
 * Draws nearby pickups to the player's car in a cycle of pulling steps and one search step. The
 * search rebuilds the list of caught nodes, and the pulling steps move them and drop those that
 * have gone, arrived or fallen out of reach. Nothing moves until Init has received a valid record.
 */
#include "gameplay/cars/gadgets/car_magnet.h"

#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/collectible_objects_level.h"
#include "gameplay/level/resource_collectible.h"

namespace gm {
namespace {

constexpr float kArrivedDistance = 0.01f;

} // namespace

void Car_Magnet::Init(const Prices* objectAbstractUpgrade) {
    const auto* upgrade = Unpack<Gadgets_Config::Upgrade_Magnet>(objectAbstractUpgrade);
    if (!upgrade)
        return;
    _distance = upgrade->Distance;
    _speed = upgrade->Speed;
    _active = true;
}

void Car_Magnet::OnPhysicsStep() {
    if (!_active || Game::currentState != Game::GameState::Level || !Level_Controller::IsGamePlay)
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Player)
        return;

    // The old value is compared, so with 10 the counts 0 to 10 pull, which is eleven steps, and
    // count 11 searches and starts over.
    if (_currentFrame++ > MaxFrameToCheck) {
        _currentFrame = 0;
        FindPickups(*level);
        return;
    }
    const Vec3 goal = level->Player->node().Position();
    std::erase_if(_transformsToMagnetMove, [&](const Ref<Node>& pickup) { return !pickup || !Pull(*pickup, goal); });
}

void Car_Magnet::FindPickups(Level_Controller& level) {
    // Noted before the list is cleared, so OnUse fires on going from nothing caught to something,
    // and not again while the pull goes on.
    const bool wasIdle = _transformsToMagnetMove.empty();
    _transformsToMagnetMove.clear();
    const auto consider = [this](Node& pickup) {
        if (pickup.IsActive() && Distance(pickup.Position(), node().Position()) < _distance)
            _transformsToMagnetMove.emplace_back(pickup);
    };

    if (level.ResourcesCollectibles) {
        for (const auto& resource : level.ResourcesCollectibles->GetResourceCollectible()) {
            if (resource && resource->node().Layer() == Layers::kPickup)
                consider(resource->node());
        }
    }
    if (level.CollectibleObjects) {
        for (const auto& collectible : level.CollectibleObjects->GetCollectiblesForCarMagnet()) {
            if (collectible)
                consider(collectible->node());
        }
    }
    if (wasIdle && !_transformsToMagnetMove.empty())
        OnUse.Fire();
}

bool Car_Magnet::Pull(Node& pickup, Vec3 goal) const {
    const float distance = Distance(pickup.Position(), goal);
    if (distance > _distance || distance < kArrivedDistance)
        return false;
    // The guard above keeps the factor from going negative. With a reach of 10 and a speed of 2, a
    // pickup 9 away moves at 2 units a second, and one 4 away at 12.
    pickup.SetPosition(MoveTowards(pickup.Position(), goal, (_distance - distance) * Time::Delta() * _speed));
    return true;
}

} // namespace gm
