#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/level/resources_collectibles_controller.h"

namespace gm {

// The scene's stock of short-lived objects, in named lists. An object is free while it is switched off: to give one
// back, deactivate it. content/kit/pool_builder.h makes a scene's pool.
class Pool : public SceneSingleton<Pool> {
public:
    GM_NESTED_ENUM(Enemy, none, enemy_01_01, enemy_01_02, enemy_02_01, enemy_02_02, enemy_01_03, enemy_02_03,
                   enemy_03_01, enemy_03_02, enemy_03_03, Car_Enemy_Boss_01, Car_Enemy_Boss_02, Car_Enemy_Boss_03,
                   enemy_01_01_minion = 20);
    GM_NESTED_ENUM(Bomb, none, cherry_bomb1, bomb2, frag_bomb3, flame_bomb4, spider_bomb5, cluster_bomb6,
                   blackWhole_bomb7, frag_bomb8, bomb9, rocket_bomb10, Bomb_Minion_boss_1 = 100,
                   Bomb_ForDroneBombastik = 200);
    GM_NESTED_ENUM(BulletType, none, bulletType1, bulletType2, bulletType3, bulletType4_ForBomb,
                   bulletType5_projectile_laser_small, Bullet_Gun_01, Bullet_Gun_02, Bullet_Gun_03, Bullet_Gun_05 = 10,
                   Bullet_Gun_07 = 12, Bullet_Gun_08, Bullet_Gun_09, Bullet_Gun_tank);
    GM_NESTED_ENUM(Exp, none, exp1, exp2, explosion_aerial_brizant_medium, explosion_aerial_firework_medium,
                   explosion_blazing_medium, explosion_brizant_big, explosion_brizant_low, explosion_brizant_medium,
                   explosion_flash_medium, explosion_energy_evilBlack_big, GFX_shockCharges_blue,
                   explosion_accid_medium, explosion_alien_death_01, gfx_bombPlace_player);
    GM_NESTED_ENUM(ProjectilesImpacts, none, laser_small_alien_impact, laser_small_impact, bullet_small_impact);
    GM_NESTED_ENUM(FlamesOnCar, none, burning_blazingFire_medium, burning_blazingFire_evilBlack_medium);

    struct ObjectsList {
        std::string Name;
        RefList<Node> List; // the children of one parent
        // With these two set, the list may start empty: objects are built from the template when they are needed.
        std::string TemplatePath = {};
        Ref<Node> Parent = nullptr;
    };

    static constexpr std::string_view kRubyList = "Ruby";

    std::vector<ObjectsList> List;
    Ref<Node> resourcesGO; // parent of the collectibles' lists
    Ref<Node> enemiesGO;   // parent of the enemies' lists

    // Instance() logs it in a scene that has no pool.
    static constexpr std::string_view kMissingError = "QOB ERROR!!!!!! POOL mast ADD";

    // Left switched off: the caller places the car and activates it.
    static Ref<Node> GetEnemy(Enemy kind);
    // Switched on. Each gives null for `none`, and with an error for a kind that the pool does not have.
    static Ref<Node> GetBomb(Bomb kind);
    static Ref<Node> GetBomb(int id); // a player's bomb
    // The kinds a player can fit to a car: 1 to 7 and the rocket. Saves hold their ids.
    static bool IsPlayersBomb(Bomb kind);
    static Ref<Node> GetBulletByType(BulletType kind);
    static Ref<Node> GetExp(Exp kind);
    static Ref<Node> GetProjectileImpact(ProjectilesImpacts kind);
    static Ref<Node> GetFlameForCar(FlamesOnCar kind);
    static Ref<Node> GetResource(ResourcesCollectibles_Controller::Type kind);
    static Ref<Node> GetRuby();

    // The name of a kind's list; empty for `none` and for a value that is no kind.
    static std::string_view Name(Enemy kind);
    static std::string_view Name(Bomb kind);
    static std::string_view Name(BulletType kind);
    static std::string_view Name(Exp kind);
    static std::string_view Name(ProjectilesImpacts kind);
    static std::string_view Name(FlamesOnCar kind);
    static std::string_view Name(ResourcesCollectibles_Controller::Type kind);

    // The list's first free object, or a new one. Does not activate it.
    Ref<Node> GetObject(std::string_view name);
    // -1 when there is no such list.
    int GetIndexByName(std::string_view name) const;
    // Grows the list by one object.
    Ref<Node> Add(ObjectsList& list);
    void DisableAll();
    // Removes the lists of the enemies and bombs that the level being played cannot use.
    void CleanPool();

private:
    void OnStart() override;
    Routine FitToScene();
    Routine BuildAhead();
    void RemoveList(std::string_view name);
};

} // namespace gm
