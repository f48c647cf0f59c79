/*
 * Drives civil cars in an arena and checks how they steer, what they flee from, how they die and
 * when distance switches them off. A car has to be registered with the level's Civil_Generator as
 * well as placed, which AddCivil does in one step, and the pen test by hand for its other kinds of
 * car. A parked player is always present, near or far as the case demands, since both flight and
 * the distance check depend on where it stands.
 */
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/civils/calc_dist_job.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/civils/optimize_civil_car_by_dist.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/enemy_generator.h"
#include "support/arena_test.h"

namespace gm {
namespace {

using Fears = Car_Civil::EscapingMode;

class CivilCars : public ArenaTest {
protected:
    // A taxi in play, registered as a level registers the civil cars it finds.
    Car_Civil& AddCivil(Vec3 foot, float yaw = 0, Fears fears = Fears::None) {
        // The foot is a point on the ground, and the car is lifted by its ride height so that it
        // does not start inside the floor. Its fear is set before the level learns of the car.
        Car_Civil& civil = *Templates::Load("Civils/taxi")
                                .Instantiate(foot + Vec3::Up * kCarRideHeight, Quat::Euler(0, yaw, 0), arena())
                                .Get<Car_Civil>();
        civil.CurrentEscapingMode = fears;
        level().Civil_Generator->AddCivilsOnLevel({civil});
        return civil;
    }

    static float Speed(const Car& car) { return car.Body_RB->Velocity().Length(); }
};

TEST_F(CivilCars, TurnsAwayFromAWallAndDrivesOn) {
    AddParkedPlayer(0, {40, 0, -40});
    proving_ground::AddWall(arena(), {0, 0, 12}, {24, 2, 1});
    Car_Civil& civil = AddCivil({});
    // It must first be seen to approach, or a car that never moved would pass the check that it
    // stays short of the wall.
    ASSERT_TRUE(RunUntil([&] { return civil.node().Position().z > 5; }, 4)) << "it cruises up to the wall";
    RunSeconds(6);
    EXPECT_GT(std::abs(DeltaAngle(0, civil.node().Euler().y)), 60) << "it has turned away";
    // The wall is 1 deep around z = 12, so its near face lies at 11.5.
    EXPECT_LT(civil.node().Position().z, 11);
    EXPECT_GT(Speed(civil), 2) << "and drives on";
}

// Walled in with its corners, each kind keeps going for half a minute.
TEST_F(CivilCars, NeverStickInAPen) {
    AddParkedPlayer(0, {60, 0, 60});
    // Each wall is 25 long and stands 12 out, so its ends reach 12.5, level with the outer faces
    // of its neighbours, and the corners are closed.
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
        proving_ground::AddWall(arena(), Quat::Euler(0, yaw, 0) * Vec3::Forward * 12, {25, 2, 1}, yaw);
    for (const std::string_view kind : {"hatchback", "taxi", "ice_cream_van", "pickup", "camper", "tractor"}) {
        SCOPED_TRACE(kind);
        Car_Civil& civil = *Templates::Load(fmt::format("Civils/{}", kind))
                                .Instantiate(Vec3::Up * kCarRideHeight, Quat::Euler(0, 35, 0), arena())
                                .Get<Car_Civil>();
        level().Civil_Generator->AddCivilsOnLevel({civil});
        // Fifteen checks of 120 frames make 30 s. Going by stretches of 2 s finds a car that
        // sticks for a while and then frees itself, which one total would hide.
        for (int check = 0; check < 15; ++check) {
            float travelled = 0;
            for (int frame = 0; frame < 120; ++frame) {
                const Vec3 last = civil.node().Position();
                RunFrames();
                // The steps of each frame are added up, so a car that turns in a circle counts as
                // moving even if it ends where it began.
                travelled += Distance(civil.node().Position(), last);
            }
            EXPECT_GT(travelled, 3) << "stuck after " << 2 * check + 2 << " s";
        }
        // The inner corners lie at 11.5 + 11.5 = 23, so even a car pressed into one stays below
        // 24.
        EXPECT_LT(std::abs(civil.node().Position().x) + std::abs(civil.node().Position().z), 24) << "inside";
        civil.node().DestroyNow();
    }
}

TEST_F(CivilCars, FleeOnlyFromWhatTheyFear) {
    struct Case {
        Fears Mode;
        bool FromEnemy, Flees;
    };
    const Case cases[] = {{Fears::EscapingPlayer, false, true},
                          {Fears::EscapingEnemy, true, true},
                          {Fears::EscapingEnemy, false, false},
                          {Fears::EscapingBoth, false, false}, // with no enemy about, not even from the player
                          {Fears::None, false, false}};
    for (const auto [mode, fromEnemy, flees] : cases) {
        SCOPED_TRACE(fmt::format("{} from the {}", EnumName(mode), fromEnemy ? "enemy" : "player"));
        // The threat is behind the car and to its left, 2 across and 4 back. Straight away from it
        // is a heading of about 27 degrees to the right, so a car that flees must turn by a
        // positive angle.
        const Vec3 threat{-2, 0, 2};
        // When the enemy is the threat, the player is sent far off so that it cannot be the cause
        // of the flight.
        AddParkedPlayer(0, fromEnemy ? Vec3{60, 0, 60} : threat);
        const Ref<Car_Enemy> enemy = fromEnemy ? Ref<Car_Enemy>(AddDummy(threat)) : nullptr;
        Car_Civil& civil = AddCivil({0, 0, 6}, 0, mode);
        float fastest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            fastest = std::max(fastest, Speed(civil));
        }
        // NormalDriveMaxSpeed is a squared speed: a value of 16 would mean 4 units a second, and a
        // car would have to pass 4.5 to count as fleeing.
        EXPECT_EQ(fastest > std::sqrt(civil.NormalDriveMaxSpeed) + 0.5f, flees) << "it runs";
        EXPECT_EQ(DeltaAngle(0, civil.node().Euler().y) > 5, flees) << "and turns its back on the threat";

        civil.node().DestroyNow();
        if (enemy)
            enemy->node().DestroyNow();
        // The destroyed enemy leaves a null entry in the generator's list, which would otherwise
        // stay for the next case.
        std::erase(level().Enemy_Generator->GetAllEnemies(), nullptr);
    }
}

TEST_F(CivilCars, ADeadCivilTurnsIntoAWreckThatNobodyFinds) {
    AddParkedPlayer(0, {40, 0, -40});
    Car_Civil& civil = AddCivil({}, 90);
    const int id = civil.node().InstanceId();
    Ref<Car> found;
    ASSERT_TRUE(level().TryGetCarByInstanceID(id, found, false, true, false));

    // The same blow is dealt twice, and only the flag of play differs between the two.
    Level_Controller::IsGamePlay = false;
    civil.GetDmgByType(nullptr, Car::DamageType::Bomb, 1000, nullptr);
    EXPECT_EQ(civil.HP_CurrentPoints, civil.HP_StartPoints) << "no harm while play stands";
    Level_Controller::IsGamePlay = true;
    civil.GetDmgByType(nullptr, Car::DamageType::Bomb, 1000, nullptr);
    EXPECT_TRUE(civil.IsDeath);
    EXPECT_EQ(civil.node().Layer(), Layers::kWreck);
    // No frame has run since the blow, so the car leaves the level's lookup and the list of civil
    // cars at the moment it dies. Its node stays on as a wreck until the death delay is over.
    EXPECT_FALSE(level().TryGetCarByInstanceID(id, found, false, true, false));
    EXPECT_TRUE(level().Civil_Generator->GetAllCivils().empty());
    EXPECT_TRUE(RunUntil([&] { return !civil.node().IsActive(); }, civil.DeathDelay_Sec + 0.5f));
}

TEST_F(CivilCars, OnlyThoseNearThePlayerStayOn) {
    Car_Player& car = AddParkedPlayer(0, {0, 0, -40});
    Node& services = arena().AddChild("optimiser");
    // The optimiser has a node of its own, so it keeps running while the cars it switches off do
    // not.
    services.Add<OptimizeCivilCarByDist>().CalcDistSystem = services.Add<CalcDistJob>();
    Car_Civil &near = AddCivil({0, 0, -20}, 90), &far = AddCivil({0, 0, -8}, 90);
    // The cars are held still, so that their distances change only when the player moves: 20 and
    // 32 units now, and 10 and 22 after the move. The limit lies somewhere between 22 and 32.
    near.CanGo = far.CanGo = false;
    RunSeconds(2);
    EXPECT_TRUE(near.node().IsActive());
    EXPECT_FALSE(far.node().IsActive()) << "32 units away";

    car.node().SetPosition({0, kCarRideHeight, -30});
    RunSeconds(1.3f);
    EXPECT_TRUE(far.node().IsActive());
}

} // namespace
} // namespace gm
