/*
 * Launches drones beside a parked player's car and checks how they seek, hurt and lose a dummy
 * enemy, and how a polymorph turns into another drone. The fixture equips the car, then parks it
 * and sets up the dummy; a test then launches a drone by its config id and runs frames until a
 * state or a loss of health shows. Expected damage and timings are read from the drone's first
 * upgrade in the config rather than written as numbers. Tests that launch several drones in turn
 * destroy each one and free its point on the car before the next.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/weapons/drones/dron_bombastik.h"
#include "gameplay/weapons/drones/dron_polymorph.h"
#include "gameplay/weapons/drones/dron_saw.h"
#include "gameplay/weapons/drones/dron_swarm.h"
#include "gameplay/weapons/drones/gun_drones.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "gameplay/weapons/traps/hurt_by.h"
#include "support/arena_test.h"

namespace gm {
namespace {

using Hit = Car::DamageType;
// The values are the config's drone ids, counted from 1, so the order matters: kBomber is 2 and
// kTwinSaw is 8.
enum DroneId { kGunner = 1, kBomber, kSaw, kMiniUfo, kPolymorph, kGunship, kSwarm, kTwinSaw };

constexpr Vec3 kDummyAt{7, 0, 0};

// Both lookups are dereferenced unchecked, so the id must exist in the config and have an upgrade
// 0. The reference is to the config's own data: copy it before changing a field.
const Dron::Upgrade& UpgradeOf(int id) {
    return *DronsConfig::Instance().GetDron_ID(id)->GetUpgrage(0);
}

class Drones : public ArenaTest {
protected:
    // The comma operator equips the bomber before the car is added; `player` is declared before
    // `dummy`, so the car also comes before the enemy.
    Drones() : player((EquipDrones({kBomber}), AddParkedPlayer())), dummy(AddDummy(kDummyAt, 180)) {}

    template <class Kind = Dron>
    Kind& Launch(int id, const Dron::Upgrade& upgrade) {
        const Ref<Dron> drone =
            Level_Controller::CreateDron(player.DronPoints[0].point->Position(), player.node().Parent(), id, upgrade);
        RunFrames();
        // The cast is dereferenced at once, so `Kind` must fit the drone that the id creates, and
        // the drone must outlive the frame just run.
        return *drone.As<Kind>();
    }

    template <class Kind = Dron>
    Kind& Launch(int id) {
        return Launch<Kind>(id, UpgradeOf(id));
    }

    // The pool keeps the bomber's bombs only for a car that carries one.
    static void EquipDrones(std::initializer_list<int> ids) {
        // Fills slots from 0 in the order given and leaves later slots as they were: {kPolymorph,
        // kMiniUfo} puts 5 in slot 0 and 4 in slot 1, replacing the fixture's bomber.
        int slot = 0;
        for (const int id : ids)
            Progress::cars().GetCurrentCar()->SetDrone(slot++, id);
    }

    Car_Player& player;
    Car_Enemy& dummy;
};

// Each steering drone leaves home for the enemy, and the saws cut it, a little every physics step.
TEST_F(Drones, SawsCutTheNearestEnemyAndComeHome) {
    for (const int id : {kSaw, kTwinSaw}) {
        dummy.HP_CurrentPoints = dummy.HP_StartPoints = 1000;
        OnlyHurtBy(dummy, Hit::Collision);
        Dron_Saw& saw = Launch<Dron_Saw>(id);
        // A copy of the position, taken to measure the return flight against.
        const Vec3 home = saw.Home()->Position();
        ASSERT_TRUE(RunUntil([&] { return saw.IsAttacking(); }, 5)) << id;
        const float before = Lost(dummy);
        RunFrames(30); // 25 physics steps
        // Half a second of contact should give 25 cuts; the tolerance of three cuts accepts 22 to
        // 28, as the steps need not line up with the frames.
        EXPECT_NEAR(Lost(dummy) - before, 25 * UpgradeOf(id).Damage, 3 * UpgradeOf(id).Damage) << id;

        ASSERT_TRUE(RunUntil([&] { return saw.IsGoingHome(); }, UpgradeOf(id).TimeAttack + 1)) << id;
        EXPECT_TRUE(RunUntil([&] { return Distance(saw.node().Position(), home) < 0.5f; }, 4)) << id;
        saw.node().DestroyNow();
        // Cleared by hand, or the next drone launched would find this point still taken.
        player.DronPoints[0].isConnectedDrone = false;
    }
}

TEST_F(Drones, ASawStopsWhenItsEnemyDies) {
    Dron_Saw& saw = Launch<Dron_Saw>(kSaw);
    // The saw must already be attacking, so that heading home afterwards can only follow from the
    // enemy's death or the end of the attack, not from never having left.
    ASSERT_TRUE(RunUntil([&] { return saw.IsAttacking(); }, 5));
    dummy.GetDmgByType(nullptr, Hit::Bomb, 1000, nullptr);
    RunFrames(2);
    EXPECT_TRUE(saw.IsGoingHome());
}

// Drops its bomb above and ahead of the enemy, heads home, and hangs another after its reload.
TEST_F(Drones, TheBomberDropsAheadOfItsTarget) {
    dummy.HP_StartPoints = dummy.HP_CurrentPoints = 1000;
    OnlyHurtBy(dummy, Hit::Bomb);
    Dron_Bombastik& bomber = Launch<Dron_Bombastik>(kBomber);
    ASSERT_TRUE(RunUntil([&] { return bomber.IsHaveBomb(); }, 2));
    // Taken while the bomb still hangs there: once dropped, it is no longer a child of the spawn
    // point and could not be found this way.
    const Ref<Node> bomb = bomber.SpawnBombPoint->Child(0);

    ASSERT_TRUE(RunUntil([&] { return !bomber.IsHaveBomb(); }, 8));
    // The dummy is turned by 180 degrees, so "ahead" is toward negative z: with a prediction
    // distance of 3, the point would be 3 units that way and 2 up.
    const Vec3 dropPoint = dummy.node().Position() + dummy.node().Forward() * bomber.predictionDistance + Vec3::Up * 2;
    EXPECT_LT(Distance(bomber.node().Position(), dropPoint), bomber._minDistToTargetToDropBomb + 0.05f);
    EXPECT_FALSE(bomb->Parent() == bomber.SpawnBombPoint);
    EXPECT_TRUE(bomber.IsGoingHome());
    const float dropHeight = bomb->Position().y;
    RunSeconds(0.3f);
    // A bomb that has already gone off is inactive and its height means nothing, so either outcome
    // counts.
    EXPECT_TRUE(!bomb->IsActive() || bomb->Position().y < dropHeight - 0.3f) << "it falls";
    EXPECT_TRUE(RunUntil([&] { return Lost(dummy) > 0; }, 6)) << "and blows up near the enemy";

    EXPECT_TRUE(RunUntil([&] { return bomber.IsHaveBomb(); }, UpgradeOf(kBomber).TimeReload + 1)) << "it reloads";
    EXPECT_TRUE(bomber.SpawnBombPoint->ChildCount() == 1);
    EXPECT_TRUE(RunUntil([&] { return !bomber.IsHaveBomb(); }, 8)) << "and drops that one too";
}

// An enemy that drives off is still caught up with, or the bomber would never drop.
TEST_F(Drones, TheBomberCatchesAnEnemyOnTheMove) {
    Dron_Bombastik& bomber = Launch<Dron_Bombastik>(kBomber);
    ASSERT_TRUE(RunUntil([&] { return bomber.IsHaveBomb(); }, 2));
    // Physics no longer moves the car; the condition below does.
    dummy.Body_RB->SetKinematic(true);
    constexpr float kSpeed = 9; // units a second, as an enemy chases
    EXPECT_TRUE(RunUntil(
        [&] {
            // The condition has a side effect: each time it is tested the car moves on by one
            // frame's way, 9 / 60 = 0.15 units.
            dummy.node().Translate(dummy.node().Forward() * (kSpeed * Time::kFrameLength), Space::World);
            return !bomber.IsHaveBomb();
        },
        4));
}

// Each gun drone's bullets hurt the enemy, by the drone's damage.
TEST_F(Drones, GunDronesShootTheEnemy) {
    dummy.HP_StartPoints = 100000;
    OnlyHurtBy(dummy, Hit::Bullet);
    for (const int id : {kGunner, kMiniUfo, kGunship, kSwarm}) {
        // Refilled for each drone, so that the wait below sees only this drone's hits.
        dummy.HP_CurrentPoints = dummy.HP_StartPoints;
        Dron& drone = Launch(id);
        EXPECT_TRUE(RunUntil([&] { return Lost(dummy) > 0; }, 4)) << id;
        // The loss must be a whole number of hits: with damage 5, a loss of 15 leaves 0 and a loss
        // of 12 leaves 2. The wait above matters, as no loss at all would leave 0 too.
        EXPECT_NEAR(std::fmod(Lost(dummy), UpgradeOf(id).Damage), 0, 1e-3) << id;
        drone.node().DestroyNow();
        player.DronPoints[0].isConnectedDrone = false;
    }
}

TEST_F(Drones, GunDronesStayHomeAndHandTheirGunsTheEnemy) {
    for (const int id : {kGunner, kGunship}) {
        Dron_Gunner& gunner = Launch<Dron_Gunner>(id);
        RunSeconds(UpgradeOf(id).TimeReload * 0.5f);
        EXPECT_FALSE(gunner.HasTarget()) << "the first search waits one reload";
        // With a reload of 1 s, the target is checked for at 0.5 s, before the first search, and
        // again at 1.6 s, after it.
        RunSeconds(UpgradeOf(id).TimeReload + 0.1f);
        ASSERT_TRUE(gunner.HasTarget()) << id;
        for (const Ref<Gun_RotatePlatform>& platform : {gunner.Gun, gunner.Gun2}) {
            // The second gun is optional.
            if (!platform)
                continue;
            EXPECT_TRUE(platform->Target == &dummy.node()) << id;
            EXPECT_EQ(FirstGun(*platform)->Damage, UpgradeOf(id).Damage) << id;
        }
        EXPECT_LT(Distance(gunner.node().Position(), gunner.Home()->Position()), 0.3f) << id;
        gunner.node().DestroyNow();
        player.DronPoints[0].isConnectedDrone = false;
    }
}

TEST_F(Drones, TheMiniUfoAndTheSwarmTurnToTheEnemyInTheirRadius) {
    Dron_MiniUFO& ufo = Launch<Dron_MiniUFO>(kMiniUfo);
    Dron_Swarm& swarm = Launch<Dron_Swarm>(kSwarm);
    RunSeconds(1.5f);
    ASSERT_TRUE(ufo.HasTarget());
    const Vec3 toDummy = dummy.node().Position() - ufo.node().Position();
    // Heights are flattened out, so only the heading counts and not how far the drone flies above
    // the enemy.
    EXPECT_LT(Angle(ufo.node().Forward().WithY(0), toDummy.WithY(0)), 10);
    EXPECT_EQ(ufo.Gun->BulletType, Pool::BulletType::bulletType5_projectile_laser_small);

    ASSERT_EQ(swarm.dron_Swarm_1_Drons.size(), 4u);
    // A set keeps equal paces once, so more than one entry proves that at least two of the four
    // bees differ.
    std::set<float> paces;
    for (const Ref<Dron_Swarm_1_Dron>& bee : swarm.dron_Swarm_1_Drons) {
        EXPECT_TRUE(bee->HasTarget());
        const float pace = bee->Gun->ShootingRate_Sec, reload = UpgradeOf(kSwarm).TimeReload;
        EXPECT_GE(pace, 0.9f * reload);
        EXPECT_LE(pace, 1.1f * reload);
        paces.insert(pace);
    }
    EXPECT_GT(paces.size(), 1u) << "the bees fire out of step";

    // Away from the enemy, both lose it at the next check.
    dummy.node().SetPosition({60, kCarRideHeight, 60});
    RunSeconds(0.6f);
    RunFrames(2);
    EXPECT_FALSE(ufo.HasTarget());
    EXPECT_FALSE(swarm.dron_Swarm_1_Drons[0]->HasTarget());
}

TEST_F(Drones, APolymorphBecomesAStrongerCopyOfTheCarsOtherDrone) {
    EquipDrones({kPolymorph, kMiniUfo});
    // A copy, so the doubled multiplier applies to this launch and leaves the config alone.
    Dron::Upgrade polymorphs = UpgradeOf(kPolymorph);
    polymorphs.StatsMultiplier = 2;
    // Held as a Ref because the polymorph is destroyed when it changes; the Ref then turns false,
    // which is what the wait looks for.
    const Ref<Node> polymorph = Launch(kPolymorph, polymorphs).node();
    ASSERT_TRUE(RunUntil([&] { return !polymorph; }, 3));

    const RefList<Dron_MiniUFO> copies = FindComponents<Dron_MiniUFO>();
    ASSERT_EQ(copies.size(), 1u);
    // A multiplier of 2 doubles the damage and halves the time between shots: 10 damage every 1 s
    // would become 20 every 0.5 s.
    EXPECT_EQ(copies[0]->Gun->Damage, 2 * UpgradeOf(kMiniUfo).Damage);
    EXPECT_EQ(copies[0]->Gun->ShootingRate_Sec, UpgradeOf(kMiniUfo).TimeReload / 2);
    EXPECT_TRUE(copies[0]->IsActive());
    EXPECT_EQ(DronsConfig::Instance().GetDron_ID(kMiniUfo)->GetUpgrage(0)->Damage, UpgradeOf(kMiniUfo).Damage);
}

TEST_F(Drones, APolymorphWithNothingToCopyKeepsTheCarCompany) {
    // Overwrites the bomber in slot 0, which would otherwise be there to copy.
    EquipDrones({kPolymorph});
    Dron& polymorph = Launch(kPolymorph);
    RunSeconds(2);
    EXPECT_TRUE(polymorph.IsActive());
    EXPECT_LT(Distance(polymorph.node().Position(), polymorph.Home()->Position()), 0.3f);
}

TEST_F(Drones, ADroneWithoutAFreePointStaysIdle) {
    for (Car_Player::DronPoint& point : player.DronPoints)
        point.isConnectedDrone = true;
    // The drone is still created, at the first point's position, but with every point marked as
    // taken it must not become active.
    Dron& drone = Launch(kSaw);
    EXPECT_FALSE(drone.IsActive());
}

} // namespace
} // namespace gm
