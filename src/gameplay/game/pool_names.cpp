/*
 * Maps a kind to the name of the pool list that holds its objects. The Name overloads differ in
 * their tables and in the family word used for the log, while ListName does the work: none gives
 * an empty name, then a table entry wins, and the enumerator's own spelling serves for the rest.
 * The result must equal ObjectsList::Name to the letter, since GetIndexByName compares whole
 * strings. Renaming an enumerator that has no table entry therefore changes the list it is looked
 * up under.
 */
#include "gameplay/game/pool.h"

namespace gm {
namespace {

template <class Kind>
struct OwnName {
    Kind What;
    // ListName returns this view after the table is gone, so it has to point at text that lasts,
    // such as a literal.
    std::string_view List;
};

// A list is named after its kind, unless `ownNames` says otherwise.
template <class Kind>
std::string_view ListName(Kind kind, std::string_view family, std::initializer_list<OwnName<Kind>> ownNames) {
    // Callers for whom none is normal avoid this log line by going through QuietName in pool.cpp.
    if (kind == Kind::none) {
        Log::Info("none!");
        return {};
    }
    for (const OwnName<Kind>& own : ownNames) {
        if (own.What == kind)
            return own.List;
    }
    // A number outside the enum, such as Bomb 11, has no spelling: it is logged and the empty name
    // is returned, which Take answers with null.
    if (EnumName(kind).empty())
        Log::Error("{} invalid name!", family);
    return EnumName(kind);
}

} // namespace

std::string_view Pool::Name(Enemy kind) {
    using enum Enemy;
    // The three bosses are left to their own spelling, so Car_Enemy_Boss_02 is looked up under
    // exactly that name.
    return ListName(kind, "enemy",
                    {
                        {enemy_01_01, "Car_Enemy_01_01"},
                        {enemy_01_02, "Car_Enemy_01_02"},
                        {enemy_01_03, "Car_Enemy_01_03"},
                        {enemy_02_01, "Car_Enemy_02_01"},
                        {enemy_02_02, "Car_Enemy_02_02"},
                        {enemy_02_03, "Car_Enemy_02_03"},
                        {enemy_03_01, "Car_Enemy_03_01"},
                        {enemy_03_02, "Car_Enemy_03_02"},
                        {enemy_03_03, "Car_Enemy_03_03"},
                        {enemy_01_01_minion, "Car_Enemy_Boss_01_minion_01"},
                    });
}

std::string_view Pool::Name(Bomb kind) {
    using enum Bomb;
    // Bomb_Minion_boss_1 and Bomb_ForDroneBombastik have no entry because their lists carry the
    // enumerators' names.
    return ListName(kind, "bomb",
                    {
                        {cherry_bomb1, "Bomb_01"},
                        {bomb2, "Bomb_02"},
                        {frag_bomb3, "Bomb_03"},
                        {flame_bomb4, "Bomb_04"},
                        {spider_bomb5, "Bomb_05"},
                        {cluster_bomb6, "Bomb_06"},
                        {blackWhole_bomb7, "Bomb_07"},
                        {frag_bomb8, "Bomb_08_frag"},
                        {bomb9, "Bomb_09"},
                        {rocket_bomb10, "Bomb_10"},
                    });
}

std::string_view Pool::Name(BulletType kind) {
    using enum BulletType;
    return ListName(kind, "Bullet",
                    {
                        {bulletType1, "BulletType_1"},
                        {bulletType2, "BulletType_2"},
                        {bulletType3, "BulletType_3"},
                        {bulletType4_ForBomb, "BulletType4_ForBomb"},
                        {bulletType5_projectile_laser_small, "projectile_laser_small"},
                    });
}

std::string_view Pool::Name(Exp kind) {
    // Only exp1 differs from its list; exp2, for one, is looked up as "exp2".
    return ListName(kind, "explosion", {{Exp::exp1, "explosion_01"}});
}

std::string_view Pool::Name(ProjectilesImpacts kind) {
    using enum ProjectilesImpacts;
    // The family word is the same for bullets, impacts and collectibles, so "Bullet invalid name!"
    // in the log can come from any of these three.
    return ListName(kind, "Bullet",
                    {
                        {laser_small_alien_impact, "projectile_laser_small_alien_impact"},
                        {laser_small_impact, "projectile_laser_small_impact"},
                        {bullet_small_impact, "projectile_bullet_small_impact"},
                    });
}

std::string_view Pool::Name(FlamesOnCar kind) {
    return ListName(kind, "flame", {});
}

std::string_view Pool::Name(ResourcesCollectibles_Controller::Type kind) {
    using enum ResourcesCollectibles_Controller::Type;
    // Rubies taken through GetRuby do not pass here: they use kRubyList directly.
    return ListName(kind, "Bullet",
                    {
                        {Turbo, "collectible_turbo"},
                        {Alloy, "collectible_alloy"},
                        {Chems, "collectible_chems"},
                        {Electronics, "collectible_electronics"},
                        {Energycell, "collectible_energycell"},
                        {GoldKey_Box, "collectible_goldKey"},
                        {SilverKey_Box, "collectible_silverKey"},
                    });
}

} // namespace gm
