// Each drone at work beside the player's car, as strips of frames.

#include "content/kit/model/model.h"
#include "content/kit/pool_builder.h"
#include "content/models/items/items.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/weapons/bombs/bomb.h"
#include "gameplay/weapons/drones/dron.h"
#include "lab/gallery/drones_stage.h"

namespace gm::lab {
namespace {

struct DroneShow {
    int Id;
    const char* Name;
    int FramesApart;
};

constexpr DroneShow kDrones[] = {{1, "gunner", 8},     {2, "bomber", 16}, {3, "saw", 14},  {4, "mini_ufo", 8},
                                 {5, "polymorph", 12}, {6, "gunship", 8}, {7, "swarm", 8}, {8, "twin_saw", 14}};

// Until the bombs themselves are in, the bomber carries a dummy of the right look.
void EnsureBomberBomb() {
    const std::string name(Pool::Name(Pool::Bomb::Bomb_ForDroneBombastik));
    Pool& pool = *Pool::Instance();
    if (pool.GetIndexByName(name) >= 0)
        return;
    if (!Templates::Load(PoolTemplatePath(name))) {
        Templates::Register(PoolTemplatePath(name), [](Node& root) {
            root.SetLayer(Layers::kBomb);
            auto& bomb = root.Add<Bomb>();
            bomb.Rigidbody_RB = root.Add<RigidBody>(1.f);
            root.Add<SphereCollider>(0.3f);
            models::Add(root, "art", models::items::Bomb(200));
        });
    }
    pool.List.push_back({name, {}, PoolTemplatePath(name), pool.node().AddChild(name)});
}

void Film(Studio& studio, const DroneShow& show) {
    WeaponStage stage(studio, {1.5f, 0, 3}, 18);
    Car_Player& player = stage.AddPlayer({0, 0, 0}, 0);
    stage.AddEnemy({3, 0, 7.5f}, 200);
    if (show.Id == 2)
        EnsureBomberBomb();
    if (show.Id == 5)
        Progress::cars().GetCurrentCar()->SetDrone(1, 4);
    const DronsConfig::Dron& config = *DronsConfig::Instance().GetDron_ID(show.Id);
    Level_Controller::CreateDron(player.DronPoints[0].point->Position(), player.node().Parent(), show.Id,
                                 *config.GetUpgrage(0));
    studio.RunFrames(6);
    studio.Strip(fmt::format("drones/{}_{}", show.Id, show.Name), 9, show.FramesApart);
    Progress::cars().GetCurrentCar()->SetDrone(1, 0);
}

void ShowDrones(Studio& studio) {
    for (const DroneShow& show : kDrones)
        Film(studio, show);
}

const Registered<Exhibit> kDronesAtWork("drones", {ShowDrones, 960, 540});

} // namespace
} // namespace gm::lab
