#include "engine/physics/physics.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/blast.h"
#include "gameplay/weapons/bombs/auto_spawner_bomb.h"
#include "gameplay/weapons/bombs/black_whole_bomb.h"
#include "gameplay/weapons/bombs/bomb_rocket.h"
#include "gameplay/weapons/bombs/flame_bomb.h"
#include "gameplay/weapons/bombs/scatter_bombs.h"
#include "gameplay/weapons/bombs/spider_bomb.h"
#include "gameplay/weapons/bombs/sticky_flaming_scrap.h"
#include "gameplay/weapons/guns/bullet.h"
#include "weapon_arena.h"

namespace gm {
namespace {

using Hit = Car::DamageType;
using Kind = Pool::Bomb;

constexpr float kRest = 0.5f; // the height at which a bomb lies on the ground
constexpr Vec3 kEnemyFoot{0, 0, 0};

class Bombs : public WeaponArena {
protected:
    // Dropped as the player's car drops one.
    Bomb& Drop(Kind kind, Vec3 foot, Ref<Car> author = nullptr) {
        Node& node = *Pool::GetBomb(kind);
        node.SetPose(foot + Vec3::Up * kRest, Quat::Identity);
        Bomb& bomb = *node.Get<Bomb>();
        bomb.SetDmgPlayer(false);
        bomb.BombDropFromCar = author;
        return bomb;
    }

    // The sound of its explosion, which each blast plays once.
    static std::string BangOf(const Bomb& bomb) {
        return ListOf(Pool::Name(bomb.Explosion_effect)).List.front()->Get<SoundEmitter>()->Path();
    }

    static float FallOff(const Bomb& bomb, const Car& car) {
        const float distance = std::max(Distance(bomb.node().Position(), car.node().Position()), 0.01f);
        return FallOffDamage(bomb.Dmg, distance, bomb.RadiusCheck);
    }
};

class EveryBomb : public Bombs, public testing::WithParamInterface<Kind> {};

// Each goes off on its fuse with the blast's damage of kind Bomb, falling off with the distance, and again, alike,
// when the pool hands the same object out once more.
TEST_P(EveryBomb, GoesOffOnItsFuseAndAgainWhenItComesBack) {
    const Kind kind = GetParam();
    Car_Enemy& enemy = Target(kEnemyFoot, Hit::Bomb);
    const Vec3 start = enemy.node().Position();
    for (int use = 1; use <= 2; ++use) {
        enemy.node().SetPose(start, Quat::Identity); // as the last blast found it
        enemy.Body_RB->Stop();
        RunFrames(2);
        Bomb& bomb = Drop(kind, {2.6f, 0, 0});
        ASSERT_GT(bomb.Dmg, 0);
        const float expected = FallOff(bomb, enemy);
        ASSERT_GT(expected, 0) << EnumName(kind);
        const float before = Lost(enemy);
        if (kind == Kind::Bomb_Minion_boss_1)
            bomb.Boom(true);
        ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > before; }, bomb.LifeTime + 1)) << EnumName(kind);
        EXPECT_NEAR(Lost(enemy) - before, expected, 0.5f) << EnumName(kind) << ", use " << use;
        EXPECT_TRUE(RunUntil([&] { return !bomb.node().IsActiveSelf(); }, 12)) << EnumName(kind);
        EXPECT_EQ(Size(Pool::Name(kind)), 1) << EnumName(kind);
        RunSeconds(1.5f); // what it threw has come down
    }
    EXPECT_EQ(Active(Pool::Name(Pool::Exp::gfx_bombPlace_player)), 0) << "a marker was not given back";
}

INSTANTIATE_TEST_SUITE_P(Pool, EveryBomb,
                         testing::Values(Kind::cherry_bomb1, Kind::bomb2, Kind::frag_bomb3, Kind::flame_bomb4,
                                         Kind::cluster_bomb6, Kind::blackWhole_bomb7, Kind::frag_bomb8, Kind::bomb9,
                                         Kind::Bomb_Minion_boss_1, Kind::Bomb_ForDroneBombastik),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Set off by a car, a bomb that stays to throw or burn must not go off once more when its fuse would have ended.
TEST_F(Bombs, OneSetOffByACarDoesNotGoOffAgainAtTheEndOfItsFuse) {
    float x = -40;
    for (const Kind kind : {Kind::frag_bomb3, Kind::flame_bomb4, Kind::cluster_bomb6}) {
        const Car_Enemy& enemy = Target({x += 30, 0, 0}, Hit::Bomb);
        const Bomb& bomb = Drop(kind, enemy.node().Position().WithY(0) + Vec3{1.4f, 0, 0});
        const auto blasts = [&] { return Sound::TimesPlayed(BangOf(bomb)); };
        ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 1)) << EnumName(kind) << " was not set off";
        EXPECT_EQ(blasts(), 1) << EnumName(kind);
        RunSeconds(bomb.LifeTime + 0.5f);
        EXPECT_EQ(blasts(), 1) << EnumName(kind);
    }
}

TEST_F(Bombs, AFragBombThrowsARingOfSplintersThatHitAsBullets) {
    const Car_Enemy& north = Target({0, 0, 3.2f}, Hit::Bullet);
    const Car_Enemy& east = Target({3.2f, 0, 0}, Hit::Bullet, 90);
    const Car_Enemy& south = Target({0, 0, -3.2f}, Hit::Bullet);
    const Car_Enemy& west = Target({-3.2f, 0, 0}, Hit::Bullet, 90);
    Frag_Bomb& bomb = *Drop(Kind::frag_bomb3, {}).node().Get<Frag_Bomb>();
    bomb.Explosion_Force = 0; // so that the cars stay where the splinters go
    bomb.Boom(true);
    const std::string_view splinters = Pool::Name(bomb.BulletType);
    EXPECT_EQ(Active(splinters), 3) << "three a frame";
    RunFrames(3);
    EXPECT_EQ(Active(splinters), bomb.CountBullets);
    EXPECT_TRUE(bomb.node().IsActiveSelf());
    RunFrames();
    EXPECT_FALSE(bomb.node().IsActiveSelf()) << "gone the frame after the last";
    RunSeconds(0.6f);
    const float splinter = ListOf(splinters).List.front()->Get<Bullet>()->Dmg;
    for (const Car_Enemy* car : {&north, &east, &south, &west})
        EXPECT_TRUE(IsMultipleOf(Lost(*car), splinter)) << car->node().Position().x << " lost " << Lost(*car);
}

TEST_F(Bombs, AClusterBombThrowsOneBombletAFrame) {
    Cluster_Bomb& bomb = *Drop(Kind::cluster_bomb6, {}).node().Get<Cluster_Bomb>();
    const std::string_view bomblets = Pool::Name(bomb.BombScrpsDropAfterBoom);
    bomb.Boom(true);
    for (int frame = 1; frame <= bomb.CountSrapsBombs; ++frame) {
        EXPECT_EQ(Active(bomblets), frame);
        EXPECT_TRUE(bomb.node().IsActiveSelf());
        RunFrames();
    }
    EXPECT_FALSE(bomb.node().IsActiveSelf());
    const Car_Enemy& enemy = Target({0, 0, 0}, Hit::Bomb);
    EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 2)) << "the bomblets go off around";
}

class FlameBomb : public Bombs {
protected:
    Flame_Bomb& GoOff() {
        Flame_Bomb& bomb = *Drop(Kind::flame_bomb4, {}).node().Get<Flame_Bomb>();
        bomb.Boom(true);
        RunSeconds(1.2f); // the scraps land
        return bomb;
    }

    // Drives the car onto a scrap that lies on the ground.
    StickyFlamingScrap& StickTo(Car& car, const Flame_Bomb& bomb) {
        StickyFlamingScrap& scrap = *bomb.StickyFlamingScraps.front();
        car.node().SetPosition(scrap.node().Position().WithY(car.node().Position().y));
        RunFrames(3);
        return scrap;
    }
};

TEST_F(FlameBomb, AScrapOnTheGroundSticksToTheCarThatTouchesItAndBurnsIt) {
    const Flame_Bomb& bomb = GoOff();
    Car_Enemy& enemy = Target({30, 0, 0}, Hit::Flame);
    const StickyFlamingScrap& scrap = StickTo(enemy, bomb);
    EXPECT_EQ(scrap.StuckTo().Get(), &enemy);
    // Where the scraps fell is left to chance, and a car driven onto one may pick up its neighbours too.
    const auto stuck = static_cast<float>(std::ranges::count_if(
        bomb.StickyFlamingScraps, [&](const auto& other) { return other && other->StuckTo().Get() == &enemy; }));
    RunSeconds(1);
    EXPECT_TRUE(IsMultipleOf(Lost(enemy), scrap.Damage));
    EXPECT_NEAR(Lost(enemy), 4 * stuck * scrap.Damage, 1.01f * stuck * scrap.Damage)
        << "each scrap burns a tick every fifth of a second";
    enemy.node().SetPosition({30, enemy.node().Position().y, 30});
    RunFrames(2);
    EXPECT_TRUE(scrap.node().IsWithin(enemy.node())) << "it rides along";
}

// Its car gone, a scrap goes home to its bomb, which takes it on the next throw.
TEST_F(FlameBomb, AScrapOnACarThatDiesComesBackToItsBomb) {
    Flame_Bomb& bomb = GoOff();
    Car_Enemy& enemy = Target({30, 0, 0}, Hit::Flame);
    StickyFlamingScrap& scrap = StickTo(enemy, bomb);
    ASSERT_TRUE(scrap.StuckTo());
    enemy.DeathFunctional();
    RunFrames(2);
    EXPECT_TRUE(scrap.node().IsWithin(bomb.node()));
    const float burnt = Lost(enemy);
    RunSeconds(0.5f);
    EXPECT_EQ(Lost(enemy), burnt);
    ASSERT_TRUE(RunUntil([&] { return !bomb.node().IsActiveSelf(); }, 8));
    EXPECT_EQ(std::ranges::count_if(bomb.StickyFlamingScraps, [](const auto& s) { return bool(s); }),
              std::ssize(bomb.StickyFlamingScraps));
}

// A car removed outright would take its children along: the scrap is sent home first, and thrown again next time.
TEST_F(FlameBomb, AScrapOnACarThatIsRemovedComesBackToItsBomb) {
    Flame_Bomb& bomb = GoOff();
    Car_Enemy& enemy = Target({30, 0, 0}, Hit::Flame);
    ASSERT_TRUE(StickTo(enemy, bomb).StuckTo());
    const Ref<StickyFlamingScrap> scrap = bomb.StickyFlamingScraps.front();
    enemy.node().Destroy();
    RunFrames(2);
    ASSERT_TRUE(scrap) << "it went down with the car";
    EXPECT_TRUE(scrap->node().IsWithin(bomb.node()));
    ASSERT_TRUE(RunUntil([&] { return !bomb.node().IsActiveSelf(); }, 8));

    Bomb& again = Drop(Kind::flame_bomb4, {});
    ASSERT_EQ(&again, &bomb);
    again.Boom(true);
    RunFrames(2);
    EXPECT_TRUE(scrap->node().IsActive()) << "the next throw takes it";
}

TEST_F(Bombs, ASpiderMineWalksToTheCarNearbyAndGoesOffOnIt) {
    Car_Enemy& enemy = Target({0, 0, 8}, Hit::Bomb);
    const Vec3 start = enemy.node().Position();
    for (int use = 1; use <= 2; ++use) {
        enemy.node().SetPose(start, Quat::Identity);
        enemy.Body_RB->Stop();
        const float before = Lost(enemy);
        const Bomb& mine = Drop(Kind::spider_bomb5, {});
        ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > before; }, 5)) << "use " << use;
        EXPECT_LE(Lost(enemy) - before, mine.Dmg);
        EXPECT_FALSE(mine.node().IsActiveSelf());
    }
}

// The pool hands a mine out where it last went off; dropped far from every car, it neither looks round that place nor
// remembers the car it went for last time.
TEST_F(Bombs, ASpiderMineDroppedAgainFarFromAnyCarStandsStill) {
    Car_Enemy& enemy = Target({0, 0, 8}, Hit::Bomb);
    const Bomb& mine = Drop(Kind::spider_bomb5, {});
    ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 5));
    RunSeconds(0.5f);
    const Bomb& again = Drop(Kind::spider_bomb5, {40, 0, 0});
    ASSERT_EQ(&again, &mine);
    const Vec3 start = again.node().Position();
    RunSeconds(1);
    EXPECT_LT(Distance(again.node().Position().XZ(), start.XZ()), 0.1f);
}

TEST_F(Bombs, ABlackHoleDragsCarsToItsCoreButNotThePlayerAndLetsThemGo) {
    Car_Player& player = AddParkedPlayer(0, {-5, 0, 0});
    const Vec3 playerStart = player.node().Position();
    Car_Enemy& enemy = Target({3.2f, 0, 0}, Hit::Bomb);
    auto& hole = *Drop(Kind::blackWhole_bomb7, {}, player).node().Get<BlackWhole_Bomb>();
    ASSERT_LT(hole.LifeTime + 2, hole.LifeTimeBlackWhole);
    ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, hole.LifeTime + 0.5f));
    const float blast = Lost(enemy);
    ASSERT_TRUE(RunUntil([&] { return Distance(enemy.node().Position(), hole.node().Position()) < 0.8f; }, 3));
    RunSeconds(1);
    EXPECT_GT(Lost(enemy) - blast, 30 * hole.dmgPerFrameInBlackWhole) << "the core hurts at every step";
    EXPECT_LT(Distance(player.node().Position(), playerStart), 0.5f);

    ASSERT_TRUE(RunUntil([&] { return enemy.Body_RB->Velocity().y > 2; }, hole.LifeTimeBlackWhole));
    EXPECT_TRUE(RunUntil([&] { return !hole.node().IsActiveSelf(); }, 1));
    EXPECT_EQ(Active(Pool::Name(Pool::Exp::gfx_bombPlace_player)), 0) << "the marker is given back";
}

// A minion's dying blast reaches the player, and pushes a boss without hurting it.
TEST_F(Bombs, AMinionsBlastHurtsThePlayerAndSparesTheBoss) {
    Car_Player& player = AddParkedPlayer(0, {3, 0, 0});
    Car_Enemy& boss = AddDummy({-3, 0, 0});
    boss.CurrentActorType = ActorType::Boss;
    Bomb& bomb = Drop(Kind::Bomb_Minion_boss_1, {});
    bomb.SetDmgPlayer(true);
    bomb.setDmgBoss = false;
    bomb.Boom(true);
    RunFrames(3);
    EXPECT_LT(player.HP_CurrentPoints, player.HP_StartPoints);
    EXPECT_EQ(boss.HP_CurrentPoints, boss.HP_StartPoints);
    EXPECT_LT(boss.Body_RB->Velocity().x, -1);
}

TEST_F(Bombs, TheAutoSpawnerLaysABombAtEveryInterval) {
    Car_Player& car = AddParkedPlayer();
    auto& spawner = car.node().Add<AutoSpawnerBomb>();
    const std::string_view laid = Pool::Name(spawner.bombType);
    RunSeconds(spawner.timeToSpawnBomb * 2 + 0.1f);
    EXPECT_EQ(Active(laid), 2);
}

TEST_F(Bombs, AZeroRadiusOrCountIsReportedAndSkipped) {
    const Car_Enemy& enemy = Target(kEnemyFoot, Hit::Bomb);
    Bomb& flat = Drop(Kind::cherry_bomb1, {2, 0, 0});
    flat.RadiusCheck = 0;
    flat.Boom(true);
    ExpectError("without a radius");
    EXPECT_EQ(Lost(enemy), 0);

    Frag_Bomb& empty = *Drop(Kind::frag_bomb3, {8, 0, 0}).node().Get<Frag_Bomb>();
    empty.CountBullets = 0;
    empty.Boom(true);
    ExpectError("no fragments");
    EXPECT_FALSE(empty.node().IsActiveSelf());
}

} // namespace
} // namespace gm

namespace gm {
namespace {

// A propelled bomb: the car it flies into takes a direct hit as a bullet, and then the blast of a bomb.
void BuildRocket(Node& root) {
    root.SetLayer(Layers::kBomb);
    auto& bomb = root.Add<Bomb_Rocket>();
    bomb.Rigidbody_RB = root.Add<RigidBody>(1.f);
    bomb.Rigidbody_RB->SetUseGravity(false);
    bomb.Rigidbody_RB->Drag = 2;
    root.Add<SphereCollider>(0.3f);
    bomb.SetEnemyDmg = true;
    bomb.Dmg = 30;
    bomb.RadiusCheck = 4;
    bomb.SpeedAcseleration = 30;
    bomb.AvtoTargeting = false;
}

TEST_F(Bombs, ARocketHitsWhatItFliesIntoThenGoesOff) {
    Car_Enemy& struck = Target({0, 0, 8}, Hit::Bullet);
    Car_Enemy& beside = Target({3, 0, 8}, Hit::Bomb);
    RunSeconds(1);
    Node& rocket = Template("rocket", BuildRocket).Instantiate({0, 0.9f, 0}, Quat::Identity);
    ASSERT_TRUE(RunUntil([&] { return !rocket.IsActiveSelf(); }, 3));
    EXPECT_FLOAT_EQ(Lost(struck), 30);
    EXPECT_GT(Lost(beside), 0);
    EXPECT_LT(Lost(beside), 30);
}

} // namespace
} // namespace gm

namespace gm {
namespace {

// A car that dies in the hole is let go, and never read again.
TEST_F(Bombs, ABlackHoleLetsGoOfACarThatDies) {
    Car_Enemy& enemy = Target({5, 0, 0}, Hit::Bomb);
    auto& hole = *Drop(Kind::blackWhole_bomb7, {}).node().Get<BlackWhole_Bomb>();
    hole.Boom(true);
    ASSERT_TRUE(RunUntil([&] { return Distance(enemy.node().Position(), hole.node().Position()) < 0.8f; }, 3));
    enemy.DeathFunctional();
    const float lost = Lost(enemy);
    RunSeconds(0.5f);
    EXPECT_EQ(Lost(enemy), lost);
    enemy.node().Destroy();
    EXPECT_TRUE(RunUntil([&] { return !hole.node().IsActiveSelf(); }, hole.LifeTimeBlackWhole));
}

} // namespace
} // namespace gm
