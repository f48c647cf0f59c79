/*
 * Draws drops from the level's weighted table, throws them out as pooled pickups and books what is
 * collected. Init comes first, since it fills the table. ResourcesSpawn and ResourcesTry both lead
 * to GetCurrentRes, which picks an entry and hands it to GetRes. Thrown and placed pickups share
 * one callback, OnCollect, and one list, which they leave when collected.
 */
#include "gameplay/level/resources_collectibles_controller.h"

#include "gameplay/cars/player/car_player.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/resource_collectible.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {
namespace {

constexpr int kTurboOfAPickup = 25; // percent

// A resource or a key picked up; resources count toward the weekly mission too.
void Tally(Level_Controller& level, PurseCounter counter) {
    ++*level.Gathered(counter);
    if (IsResource(counter))
        WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::ResourcesCollect, 1);
}

} // namespace

void ResourcesCollectibles_Controller::Init() {
    for (const LevelsConfig::Resource& entry : Level_Controller::Instance()->LevelInfo->ResourcesList)
        _resources.push_back({entry.ResourceType, entry.Percent()});
    StartRoutine(AdoptPlaced());
}

Routine ResourcesCollectibles_Controller::AdoptPlaced() {
    co_await Frames(2);
    for (const Ref<ResourceCollectible>& placed : FindComponents<ResourceCollectible>()) {
        // A drop thrown during the two frames of waiting is listed already; a second Init would
        // restart its wait, and it would be listed twice.
        if (std::ranges::count(_resourcesCollectible, placed) > 0)
            continue;
        placed->Init(Bind(this, &ResourcesCollectibles_Controller::OnCollect), false);
        _resourcesCollectible.push_back(placed);
    }
}

void ResourcesCollectibles_Controller::ResourcesSpawn(Vec3 position, int count) {
    for (int drop = 0; drop < count; ++drop)
        GetCurrentRes(position);
}

void ResourcesCollectibles_Controller::ResourcesTry(Vec3 position) {
    if (static_cast<float>(Random().Range(0, 100)) <= Level_Controller::Instance()->LevelInfo->ObjectsPercent)
        GetCurrentRes(position);
}

// The weights need not add up to 100, as the draw runs up to their sum. With weights 50, 30 and
// 20, a draw of 65 is beyond 50 but within 80, so the second entry wins. An empty table drops
// nothing.
void ResourcesCollectibles_Controller::GetCurrentRes(Vec3 position) {
    float total = 0;
    for (const Resource& resource : _resources)
        total += resource.Percent;
    const float draw = Random().Range(0.f, total);

    float passed = 0;
    for (const Resource& resource : _resources) {
        passed += resource.Percent;
        if (draw > passed)
            continue;
        // Both types keep their share of the draw but yield no pickup, so a weight on none is the
        // chance of an empty drop.
        if (resource.TypeRes != Type::none && resource.TypeRes != Type::GoldKey_Box)
            GetRes(position, resource);
        return;
    }
}

void ResourcesCollectibles_Controller::GetRes(Vec3 position, const Resource& resource) {
    const Ref<Node> node = Pool::GetResource(resource.TypeRes);
    if (!node)
        return;
    node->SetPosition(position);
    const Ref<ResourceCollectible> pickup = node->Get<ResourceCollectible>();
    pickup->Init(Bind(this, &ResourcesCollectibles_Controller::OnCollect), true);
    _resourcesCollectible.push_back(pickup);
}

void ResourcesCollectibles_Controller::OnCollect(ResourceCollectible& collectible) {
    Level_Controller& level = *Level_Controller::Instance();
    // Turbo goes straight to the car and is not tallied. Of the other types, those without a
    // counter change nothing.
    if (collectible.Type == Type::Turbo) {
        level.PlayPanel()->PickingBoosters->AddPickingCollectibleToShowList(CollectibleObject::Type::Turbo,
                                                                            kTurboOfAPickup);
        level.Player->TurboAdd(kTurboOfAPickup);
    } else if (const PurseCounter* counter = CounterOf(collectible.Type)) {
        Tally(level, *counter);
    }
    // Only the list entry goes here; the pickup itself stays active to play its ending, and then
    // switches itself off.
    std::erase(_resourcesCollectible, Ref<ResourceCollectible>(collectible));
}

} // namespace gm
