#include "lab/driver/busy_fight.h"

#include "content/kit/pool_builder.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/level/level_controller.h"
#include "lab/driver/fixture_levels.h"
#include "lab/driver/flat_level.h"

namespace gm::lab {
namespace {

constexpr int kCarsOfEachSide = 10;
constexpr int kDrones = 3;
constexpr int kFramesBetweenBombs = 90;
constexpr const char* kEnemyModels[] = {"nipper", "spitter", "pincher"};

bool s_hasBombs = false;

// On two rings about the start, enemies outside, town cars inside.
Vec2 OnRing(int index, int count, float radius) {
    const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Furnish(Node& field, int scale) {
    const int count = kCarsOfEachSide * scale;
    for (int i = 0; i < count; ++i) {
        const float ring = 14 + 6 * static_cast<float>(i % 3);
        PlaceObject(field, "enemy", OnRing(i, count, ring + 6),
                    fmt::format(R"({{"model": "{}"}})", kEnemyModels[i % std::size(kEnemyModels)]));
        PlaceObject(field, "civil", OnRing(i, count, ring - 4) + Vec2{1.5f, 0});
    }
}

} // namespace

void BusyFight::Load(int scale) {
    FlatLevel::Prepare();
    FlatLevel::Config().MaxEnemyOnLevel = kCarsOfEachSide * scale;
    FlatLevel::Load([scale](Node& field) { Furnish(field, scale); });
}

BusyFight::Arms BusyFight::Arm() {
    Level_Controller& level = *Level_Controller::Instance();
    Car_Player& car = *level.Player;
    car.HP_StartPoints = car.HP_CurrentPoints = 1e7f; // the fight must go on
    car.Bomb_Count = 1000;
    Arms arms;
    for (int id = 1; id <= kDrones; ++id) {
        const DronsConfig::Dron* drone = DronsConfig::Instance().GetDron_ID(id);
        if (drone && Templates::Load(drone->Path) && level.CreateDron(car.node().Position(), nullptr, id, 1))
            ++arms.Drones;
    }
    s_hasBombs = arms.HasBombs = bool(Templates::Load(PoolTemplatePath(Pool::Name(Pool::Bomb::cherry_bomb1))));
    return arms;
}

void BusyFight::Keep(int frame) {
    if (frame == 0)
        Input::InjectKey(Key::Right, true);
    if (s_hasBombs)
        Input::InjectKey(Key::Space, frame % kFramesBetweenBombs == 0);
}

} // namespace gm::lab
