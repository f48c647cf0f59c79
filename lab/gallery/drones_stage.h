#pragma once

// A small stage for watching weapons and traps at work: level ground, a pool, play running, and a level camera.

#include "lab/gallery/exhibit.h"

namespace gm {
class Car_Enemy;
class Car_Player;
class TestDrive;
} // namespace gm

namespace gm::lab {

class WeaponStage {
public:
    static constexpr int kCarId = 1;

    // The camera looks down at `focus` from `distance` away, as the level's does. The car carries `drones` in its
    // slots, so that the pool keeps what they need.
    WeaponStage(Studio& studio, Vec3 focus, float distance, std::vector<int> drones = {});
    ~WeaponStage();

    // Parked where it is put; its drone points are free.
    Car_Player& AddPlayer(Vec3 foot, float yaw, int carId = kCarId);
    // A still enemy with plenty of hit points.
    Car_Enemy& AddEnemy(Vec3 foot, float yaw, std::string_view model = "nipper");
    Node& root() const { return *_root; }

private:
    Studio& _studio;
    Ref<Node> _root;
    Ref<Node> _camera;
    TestDrive* _drive = nullptr;
};

} // namespace gm::lab
