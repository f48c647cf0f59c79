// Each drone at work beside the player's car, as strips of frames.

#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/drones/dron.h"
#include "lab/gallery/drones_stage.h"

namespace gm::lab {
namespace {

struct DroneShow {
    int Id;
    const char* Name;
    // Frames between neighbouring pictures of the nine: 8 puts the last one 64 frames after the
    // first, 16 puts it 128 after.
    int FramesApart;
};

constexpr DroneShow kDrones[] = {{1, "gunner", 8},     {2, "bomber", 16}, {3, "saw", 14},  {4, "mini_ufo", 8},
                                 {5, "polymorph", 12}, {6, "gunship", 8}, {7, "swarm", 8}, {8, "twin_saw", 14}};

// The stage is local, so each drone's stage is torn down before the next is built.
void Film(Studio& studio, const DroneShow& show) {
    // The polymorph copies the mini-UFO.
    WeaponStage stage(studio, {1.5f, 0, 3}, 18, show.Id == 5 ? std::vector{5, 4} : std::vector{show.Id});
    Car_Player& player = stage.AddPlayer({0, 0, 0}, 0);
    stage.AddEnemy({3, 0, 7.5f}, 200);
    // The result is dereferenced unchecked, so every id in kDrones must be in the config.
    const DronsConfig::Dron& config = *DronsConfig::Instance().GetDron_ID(show.Id);
    // The drone starts at the car's first drone point with the first upgrade. Its parent is the
    // car's own, the stage's root, so it is destroyed with the stage.
    Level_Controller::CreateDron(player.DronPoints[0].point->Position(), player.node().Parent(), show.Id,
                                 *config.GetUpgrage(0));
    studio.RunFrames(6);
    studio.Strip(fmt::format("drones/{}_{}", show.Id, show.Name), 9, show.FramesApart);
}

void ShowDrones(Studio& studio) {
    for (const DroneShow& show : kDrones)
        Film(studio, show);
}

const Registered<Exhibit> kDronesAtWork("drones", {ShowDrones, 960, 540});

} // namespace
} // namespace gm::lab
