// Each trap and the fuel station at work on a car, as strips of frames.

#include "content/templates/cars/car_chassis.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "lab/gallery/drones_stage.h"

namespace gm::lab {
namespace {

struct TrapShow {
    // Names both the template and the pictures: "saw" loads "Traps/saw" and is filmed as
    // "traps/saw".
    const char* Kind;
    Vec3 CarAt;
    float Yaw;
    bool Drives; // the player's car drives in; else an enemy waits there
    float Wait;  // seconds before the car comes
    int FramesApart;
};

// The trap stands at the origin. A car that drives in starts 7 to 10 units away on the negative z
// side; an enemy that waits is put at the origin or close to it.
constexpr TrapShow kTraps[] = {
    {"station", {0, 0, -9}, 0, true, 0, 7},          {"contact_damage", {0, 0, -8}, 0, true, 0, 6},
    {"magnet", {2, 0, 1.8f}, 300, false, 0, 10},     {"geyser", {0, 0, 0}, 30, false, 1.6f, 22},
    {"trampoline", {0, 0, -7}, 0, true, 0, 8},       {"speed_pad", {0, 0, -8}, 0, true, 0, 6},
    {"drop_down", {0, 0, -10}, 0, true, 0, 9},       {"wrecking_ball", {0, 0, -9}, 0, true, 0, 6},
    {"fire_geyser", {0, 0, 0}, 30, false, 1.6f, 22}, {"water", {0, 0, -8}, 0, true, 0, 8},
    {"saw", {1.5f, 0, 1.2f}, 20, false, 0, 7},       {"spike", {0, 0, 0}, 40, false, 0, 10},
    {"press", {0, 0, 0}, 90, false, 0, 9},           {"jaws", {0, 0, 0}, 10, false, 0, 7},
};

void Film(Studio& studio, const TrapShow& show) {
    WeaponStage stage(studio, {0, 0, 1.5f}, 17);
    Templates::Load(fmt::format("Traps/{}", show.Kind)).Instantiate({}, Quat::Identity, stage.root());
    // The player's car is added in both cases and stays off to the side unless the show has it
    // drive.
    Car_Player& player = stage.AddPlayer({-6, 0, 6}, 150);
    // The trap is already in place and runs through this time, so a geyser has had 1.6 seconds
    // before the enemy appears.
    studio.RunSeconds(show.Wait);
    if (show.Drives) {
        // The table gives ground positions with y at 0, so the ride height is added here.
        player.node().SetPose(show.CarAt + Vec3::Up * kCarRideHeight, Quat::Euler(0, show.Yaw, 0));
        player.CanGo = true;
    } else {
        stage.AddEnemy(show.CarAt, show.Yaw);
    }
    studio.RunFrames(3);
    studio.Strip(fmt::format("traps/{}", show.Kind), 9, show.FramesApart);
}

void ShowTraps(Studio& studio) {
    for (const TrapShow& show : kTraps)
        Film(studio, show);
}

const Registered<Exhibit> kTrapsAtWork("traps", {ShowTraps, 960, 540});

} // namespace
} // namespace gm::lab
