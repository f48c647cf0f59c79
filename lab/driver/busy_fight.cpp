/*
 * Sets up a crowded fight of a chosen size and keeps it going with injected keys. Load stores the
 * scale and equips the drones before it opens a level; Arm then fills the running level with cars,
 * and Keep steers by frame number. The scale and the bomb check pass between these calls in
 * file-level variables, so the order is Load, Arm, Keep.
 */
#include "lab/driver/busy_fight.h"

#include "content/kit/pool_builder.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "gameplay/weapons/drones/dron.h"
#include "lab/driver/flat_level.h"

namespace gm::lab {
namespace {

// A dressed level of the campaign, or the flat one while there is none.
constexpr int kPack = 1, kLevel = 2;
constexpr int kCarsOfEachSide = 10;
constexpr int kDrones = 3;
constexpr int kFramesBetweenBombs = 90;
constexpr float kDropHeight = 0.6f;
constexpr Pool::Enemy kEnemies[] = {Pool::Enemy::enemy_01_01, Pool::Enemy::enemy_01_02, Pool::Enemy::enemy_02_01};
constexpr const char* kCivils[] = {"hatchback", "taxi", "ice_cream_van", "pickup", "camper"};

int s_scale = 1;
bool s_hasBombs = false;

// On rings about the car, enemies outside, town cars inside.
Vec3 OnRing(Vec3 middle, int index, int count, float radius) {
    // Spreads the cars evenly over a full turn: of 10, index 5 sits at half a turn, straight
    // across from index 0.
    const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    return middle + Vec3{radius * std::cos(angle), kDropHeight, radius * std::sin(angle)};
}

void BringCars(Level_Controller& level) {
    const int count = kCarsOfEachSide * s_scale;
    const Vec3 middle = level.Player->node().Position();
    RefList<Car_Enemy> enemies;
    RefList<Car_Civil> civils;
    for (int i = 0; i < count; ++i) {
        // Rings of 12, 17 and 22 put enemies at 18, 23 and 28 and town cars at 8, 13 and 18. Both
        // use radius 18, but for different indices and so at different angles.
        const float ring = 12 + 5 * static_cast<float>(i % 3);
        // With three kinds and three rings, each kind of enemy keeps to one ring.
        const Template enemy = Templates::Load(PoolTemplatePath(kEnemies[i % std::size(kEnemies)]));
        enemies.push_back(enemy.Instantiate(OnRing(middle, i, count, ring + 6), Quat::Identity).Get<Car_Enemy>());
        const Template civil = Templates::Load(fmt::format("Civils/{}", kCivils[i % std::size(kCivils)]));
        civils.push_back(civil.Instantiate(OnRing(middle, i, count, ring - 4), Quat::Identity).Get<Car_Civil>());
    }
    level.Enemy_Generator->AddEnemiesToListAndInit(enemies);
    level.Civil_Generator->AddCivilsOnLevel(civils);
}

// Fitted as a player fits them, so that the level builds them and stocks what they drop.
void EquipDrones() {
    Progress::Cars::Car* car = Progress::cars().GetCurrentCar();
    if (!car)
        return;
    for (int id = 1; id <= kDrones; ++id) {
        // An ID that the car already carries or the config lacks is passed over, so loading again
        // does not equip a drone twice.
        if (!car->GetDroneByID(id) && DronsConfig::Instance().GetDron_ID(id))
            car->EquipDrone(id);
    }
}

} // namespace

void BusyFight::Use(Setting setting) {
    Progress::Settings& settings = Progress::settings();
    settings.LevelQuality = setting.Level;
    settings.ShadowOn = setting.Shadows;
    settings.OutlineOn = setting.Outlines;
    // As the settings' switches apply them: the game read the saved ones as it started.
    Quality::Current().Level = setting.Shadows ? 1 : 0;
    Quality::Current().Outlines = setting.Outlines;
}

void BusyFight::Load(int scale) {
    // Kept until Arm, as the cars can only be placed once the level has a player.
    s_scale = scale;
    Progress::Game& game = Progress::game();
    tutorial::SkipToTheEndInThisRun(game);
    game.Tutorial_StartLevel_Compleate = true;
    game.Tutorial_Cocoon_Cinematic_Compleate = true;
    EquipDrones();
    if (Scenes::CanLoad(LevelSceneName(kPack, kLevel)))
        Game::LoadLevel(kPack, kLevel);
    else
        FlatLevel::Load();
}

BusyFight::Arms BusyFight::Arm() {
    Level_Controller& level = *Level_Controller::Instance();
    Car_Player& car = *level.Player;
    car.HP_StartPoints = car.HP_CurrentPoints = 1e7f; // the fight must go on
    car.Bomb_Count = 1000;
    BringCars(level);
    Arms arms;
    // Counts the drones found in the scene, not those equipped, so the result can differ from
    // kDrones.
    arms.Drones = static_cast<int>(FindComponents<Dron>().size());
    s_hasBombs = arms.HasBombs = bool(Templates::Load(PoolTemplatePath(Pool::Name(Pool::Bomb::cherry_bomb1))));
    return arms;
}

void BusyFight::Keep(int frame) {
    // Pressed once and not released here, so frames must be counted from 0 or the car is never
    // steered.
    if (frame == 0)
        Input::InjectKey(Key::Right, true);
    // Down on frames 0, 90, 180 and up on the others, so that each bomb gets a fresh press.
    if (s_hasBombs)
        Input::InjectKey(Key::Space, frame % kFramesBetweenBombs == 0);
}

} // namespace gm::lab
