/*
 * Checks what the object pool keeps for a scene, when it builds objects and when it hands out used
 * ones again. The fixture replaces the pooled templates with empty nodes that count their
 * building, so reuse shows as a count that does not grow. The pool chooses its lists from the
 * current scene, the level's configuration, the player's car and the objects standing in the
 * scene, so a test sets these up before starting it.
 */
#include "support/game_test.h"

#include "content/kit/pool_builder.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/game/game.h"
#include "gameplay/level/objects/object_move_to_destroy.h"
#include "gameplay/save/progress_records.h"

namespace gm {
namespace {

// Every pooled object is an empty node here.
class Pools : public GameTest {
protected:
    Pools() {
        for (const std::string_view name : PoolListNames())
            Templates::Register(PoolTemplatePath(name), [this](Node&) { ++built; });
    }

    Pool& StartPool(Game::Scenes scene) {
        // Has to come before the pool is added, because the pool trims its lists by this scene
        // when it starts.
        Game::currentGameScene = scene;
        Pool& pool = AddPool(Node::Create("scene"));
        RunFrames(4);
        return pool;
    }

    static std::vector<std::string> EnemiesAndBombs(const Pool& pool) {
        std::vector<std::string> names;
        for (const Pool::ObjectsList& list : pool.List) {
            if (list.Name.starts_with("Car_") || list.Name.starts_with("Bomb_"))
                names.push_back(list.Name);
        }
        return names;
    }

    int built = 0;
};

TEST_F(Pools, ObjectsAreBuiltWhenNeededAndUsedAgainOnceSwitchedOff) {
    StartPool(Game::Scenes::Level_Test);
    EXPECT_EQ(built, 0);

    const Ref<Node> first = Pool::GetBomb(2);
    const Ref<Node> home = first->Parent();
    // Carrying the first bomb off to another parent must not move the place where later bombs are
    // put.
    first->SetParent(Node::Create("drone"));
    const Ref<Node> second = Pool::GetBomb(Pool::Bomb::bomb2);
    EXPECT_EQ(second->Name(), "Bomb_02");
    EXPECT_TRUE(second->IsActive() && second != first && second->Parent() == home);

    // Being inactive is what makes an object free again. The first bomb is found although it still
    // hangs under the drone, and the count stays at two.
    first->SetActive(false);
    EXPECT_TRUE(Pool::GetBomb(2) == first);
    EXPECT_EQ(built, 2);

    // An enemy is handed out switched off, unlike a bomb, so the caller has to activate it.
    EXPECT_FALSE(Pool::GetEnemy(Pool::Enemy::enemy_01_01)->IsActive());
    EXPECT_EQ(Pool::GetExp(Pool::Exp::exp1)->Name(), "explosion_01");
    EXPECT_FALSE(Pool::GetExp(Pool::Exp::none));
}

TEST_F(Pools, WhatCannotBeHadIsLoggedAndGivesNothing) {
    EXPECT_FALSE(Pool::GetRuby());
    ExpectError("POOL mast ADD");

    Node& scene = Node::Create("scene");
    // The builder passed here lets the ruby be cloned: the first request gives the listed node
    // itself, the second, while that one is in use, a copy beside it.
    Node& ruby = scene.AddChild("ruby", [](Node&) {});
    Pool& pool = scene.Add<Pool>();
    pool.List = {{"Ruby", {ruby}}, {"Bomb_01", {}}};
    RunFrames();
    EXPECT_TRUE(Pool::GetRuby() == &ruby);
    EXPECT_TRUE(Pool::GetRuby()->Parent() == &scene); // a clone

    // The clone is still in use and cannot stand in for the destroyed original, so the request
    // gives nothing.
    ruby.DestroyNow();
    EXPECT_FALSE(Pool::GetRuby());
    ExpectError("Not Exist: Ruby");
    ExpectError("\"Ruby\" has nothing left");
    // Three different failures follow: a list without objects, a name without a list, and a number
    // that is no bomb.
    EXPECT_FALSE(Pool::GetBomb(1));
    ExpectError("\"Bomb_01\" has nothing left");
    EXPECT_FALSE(Pool::GetBomb(2));
    ExpectError("GetObject | Wrong NAME! Bomb_02");
    EXPECT_FALSE(Pool::GetBomb(8));
    ExpectError("bomb invalid ID!");
}

TEST_F(Pools, ALevelKeepsOnlyWhatItCanSpawnAndBuildsThatAhead) {
    LevelsConfig::LevelClass& level = LevelsConfig::Instance().Packs[1].Levels[0];
    level.Waves = {{.Enemies = {{.Type = Pool::Enemy::enemy_02_01}}}};
    level.Stages[0].Missions = {
        {.MissionType = Missions_Level::Type::BossKilled, .BossType = Pool::Enemy::Car_Enemy_Boss_02}};
    Progress::cars().GetCurrentCar()->SetBomb(6);
    Progress::cars().GetCurrentCar()->EquipDrone(2);
    Node::Create("barrel").Add<ObjectMoveToDestroy>().BombTypeBoom = Pool::Bomb::bomb2;
    // A barrel on an inactive node does not count, so its flame bomb is missing from the expected
    // names. The civil below is a disabled component on an active node and does count, which
    // brings in Car_Enemy_03_03.
    Node& hidden = Node::Create("barrel of another stage");
    hidden.Add<ObjectMoveToDestroy>().BombTypeBoom = Pool::Bomb::flame_bomb4;
    hidden.SetActive(false);
    Car_Civil& civil = Node::Create("civil").Add<Car_Civil>();
    civil.CocoonTranformToEnemyType = Pool::Enemy::enemy_03_03;
    civil.SetEnabled(false);

    Pool& pool = StartPool(Game::Scenes::Level);
    EXPECT_THAT(EnemiesAndBombs(pool),
                testing::UnorderedElementsAre("Car_Enemy_02_01", "Car_Enemy_03_03", "Car_Enemy_Boss_02",
                                              "Car_Enemy_Boss_01_minion_01", "Bomb_02", "Bomb_06", "Bomb_08_frag",
                                              "Bomb_Minion_boss_1", "Bomb_ForDroneBombastik"));
    EXPECT_EQ(pool.enemiesGO->ChildCount(), 4);

    // Nothing has been requested, so what is built here is the pool's own work ahead of need: one
    // object for each list that was kept.
    RunSeconds(1);
    EXPECT_EQ(built, std::ssize(pool.List));
}

TEST_F(Pools, TheGarageAndTheTutorialDropWhatTheyDoNotNeed) {
    const Pool& garage = StartPool(Game::Scenes::Garage);
    // The garage loses both the enemies' and the resources' parents but can still give bombs; the
    // tutorial loses just the enemies'.
    EXPECT_FALSE(garage.enemiesGO || garage.resourcesGO);
    EXPECT_TRUE(Pool::GetBomb(7));

    const Pool& tutorial = StartPool(Game::Scenes::LevelTutorial);
    EXPECT_TRUE(!tutorial.enemiesGO && tutorial.resourcesGO);
}

} // namespace
} // namespace gm
