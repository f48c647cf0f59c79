/*
 * Drives cars through an arena by injected keys and simulated frames, then reads their heading,
 * speed, tilt and ground contact. The fixture adds the cars one by one and hands each to a lambda;
 * the scenery pocket alone runs its own loop, over two cars. Walls, ramps and hills go in before
 * the cars and serve all of them, while held keys must be cleared between one car and the next.
 * The Run calls move the simulation on, so the order of key, run and check matters within each
 * test.
 */
#include "content/levels/scenery_placer.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"
#include "gameplay/cars/wheels/car_wheel_trails.h"
#include "support/arena_test.h"

namespace gm {
namespace {

constexpr int kCars = 11;

// Each test runs for every car, by key input alone.
class EveryCar : public ArenaTest {
protected:
    // An ASSERT inside the check returns from the lambda only, so a car that misses ends its own
    // run and the loop still goes on to the next id.
    void ForEachCar(Vec3 start, float yaw, const Action<Car_Player&>& check) {
        for (int id = 0; id < kCars; ++id) {
            // Some checks return with keys still held, as the corner one does, so the focus loss
            // has to come before the next car is added.
            Input::InjectFocusLoss();
            Car_Player& car = AddPlayer(id, start, yaw);
            SCOPED_TRACE(car.node().Name());
            check(car);
        }
    }

    // Signed, unlike the length of the velocity: it turns negative in reverse, and sideways drift
    // adds nothing to it.
    static float SpeedAhead(Car& car) { return Dot(car.Body_RB->Velocity(), car.node().Forward()); }
    static float Slip(Car& car) { return Angle(car.node().Forward(), car.Body_RB->Velocity()); }
    // An up.y of 0.95 is a tilt of about 18 degrees; a car on its side has 0 and one on its roof
    // -1.
    static bool IsOnItsWheels(Car& car) { return car.onGround && car.node().Up().y > 0.95f; }
};

TEST_F(EveryCar, ReachesItsTopSpeedAndHoldsItsLine) {
    ForEachCar({0.7f, 0, -60}, 20, [&](Car_Player& car) {
        // MaxSpeed is on the scale of a squared speed, so its root is what the velocity is held
        // against: 400 would mean 20 units a second. currentSpeed, in the other tests, is compared
        // with MaxSpeed without the root.
        const float top = std::sqrt(car.MaxSpeed);
        ASSERT_TRUE(RunUntil([&] { return SpeedAhead(car) >= top; }, 1.5f));
        // Checked after every frame and not once at the end, so that a single hop or a brief loss
        // of speed shows.
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            ASSERT_NEAR(SpeedAhead(car), top, 0.7f);
            ASSERT_NEAR(car.node().Position().y, kCarRideHeight, 0.03f);
        }
        EXPECT_NEAR(car.node().Euler().y, 20, 1);
    });
}

TEST_F(EveryCar, TurnsAtOnceDriftsALittleAndStraightensOut) {
    ForEachCar({}, 0, [&](Car_Player& car) {
        RunSeconds(1.5f);
        Hold(Key::Right);
        RunFrames(6);
        // DeltaAngle gives the signed short way round: a heading of 358 counts as -2, so a turn to
        // the left cannot pass for one to the right.
        EXPECT_GT(DeltaAngle(0, car.node().Euler().y), 1.5f);
        RunSeconds(1.5f);
        EXPECT_THAT(Slip(car), testing::AllOf(testing::Gt(7), testing::Lt(35)));
        EXPECT_GT(car.currentSpeed, 0.85f * car.MaxSpeed);
        Release(Key::Right);
        RunSeconds(0.7f);
        EXPECT_LT(Slip(car), 3);
        EXPECT_FALSE(car.Trails_V2->IsTrailOn());
    });
}

TEST_F(EveryCar, SpinsTowardTheFirstKeyThenReverses) {
    ForEachCar({}, 0, [&](Car_Player& car) {
        RunSeconds(1);
        // The four frames between the two keys settle the direction. A is down first, so with both
        // held the car must swing to a negative angle before it backs away.
        Hold(Key::A);
        RunFrames(4);
        Hold(Key::D);
        RunSeconds(0.5f);
        EXPECT_LT(DeltaAngle(0, car.node().Euler().y), -30);
        ASSERT_TRUE(RunUntil([&] { return SpeedAhead(car) < -6; }, 4));
        Release(Key::A);
        Release(Key::D);
        EXPECT_TRUE(RunUntil([&] { return SpeedAhead(car) > 5; }, 1.2f));
    });
}

TEST_F(EveryCar, GetsOutOfACornerByTurningOrByReversing) {
    proving_ground::AddWall(arena(), {0, 0, 10}, {30, 2, 1});
    proving_ground::AddWall(arena(), {10, 0, 0}, {30, 2, 1}, 90);
    // The first element spells out its type so that the list's type can be deduced. Left alone is
    // the way out by turning, both keys together the way out in reverse.
    for (const std::vector<Key>& keys : {std::vector{Key::Left}, {Key::Left, Key::Right}}) {
        ForEachCar({}, 45, [&](Car_Player& car) {
            RunSeconds(2.5f);
            const Vec3 corner = car.node().Position();
            // Proves that the car did reach the corner, as the distance measured from here would
            // mean little if it had stopped short.
            ASSERT_GT(corner.x + corner.z, 14);
            std::ranges::for_each(keys, Hold);
            EXPECT_TRUE(RunUntil([&] { return Distance(car.node().Position(), corner) > 4; }, 2));
            EXPECT_TRUE(IsOnItsWheels(car));
        });
    }
}

// Among a dome, a boulder and two pods, as scattered by a road of Acid Canyon, a car pressed against any of them turns
// free with either key. Their bodies once stood out where the models do not, and held it there.
TEST_F(EveryCar, TurnsFreeOfAPocketOfSceneryWithEitherKey) {
    struct Piece {
        const char* Name;
        Vec3 Foot;
        float Yaw, Scale;
    };
    const Piece pocket[] = {{"alien_dome", {2, 0, -3}, 200, 0.9f},
                            {"alien_pod", {-0.1f, 0, 2.4f}, 20, 1.48f},
                            {"boulder", {-2.3f, 0, -0.2f}, 168, 0.88f},
                            {"alien_pod", {3.3f, 0, 5.1f}, 87, 0.91f}};
    for (const Piece& piece : pocket) {
        Node& node = arena().AddChild(piece.Name, piece.Foot);
        node.SetLocalEuler({0, piece.Yaw, 0});
        node.SetLocalScale(piece.Scale);
        levels::AddBody(node, *models::scenery::FindPiece(piece.Name), piece.Scale);
    }
    for (const int id : {0, 3}) {
        // Eight headings with two keys for two cars make 32 runs, so the message below names all
        // three, in place of a trace.
        for (float yaw = 0; yaw < 360; yaw += 45) {
            for (const Key key : {Key::Left, Key::Right}) {
                Input::InjectFocusLoss();
                Car_Player& car = AddPlayer(id, {}, yaw);
                RunSeconds(1.5f);
                const Vec3 pressed = car.node().Position();
                Hold(key);
                EXPECT_TRUE(RunUntil([&] { return Distance(car.node().Position(), pressed) > 4; }, 4))
                    << "car " << id << " heading " << yaw << (key == Key::Left ? " steering left" : " steering right");
                Release(key);
            }
        }
    }
}

TEST_F(EveryCar, JumpsOffARampAndLandsOnItsWheels) {
    proving_ground::AddRamp(arena(), {}, {6, 2, 6});
    for (const bool turbo : {false, true}) {
        ForEachCar({0, 0, -16}, 0, [&](Car_Player& car) {
            Input::InjectKey(Key::X, turbo);
            ASSERT_TRUE(RunUntil([&] { return car.node().Position().z > 7.5f; }, 3));
            EXPECT_GT(car.node().Position().y, 2);
            EXPECT_GT(car.currentSpeed, 0.6f * car.MaxSpeed);
            ASSERT_TRUE(RunUntil([&] { return !car.onGround; }, 0.5f));
            // RunUntil gives false when its time runs out, so this both watches for a tilt past
            // about 45 degrees in each frame and lets the 1.5 seconds go by in which the car comes
            // down.
            EXPECT_FALSE(RunUntil([&] { return car.node().Up().y < 0.7f; }, 1.5f));
            EXPECT_TRUE(IsOnItsWheels(car));
            EXPECT_NEAR(car.node().Position().x, 0, 1);
        });
    }
}

TEST_F(EveryCar, HugsRollingGroundEvenOnTurbo) {
    // Heights run from 0.4 to 1.6, with exactly 1 at the origin where the cars start. Neighbouring
    // quads take their shared corners from this same function, so the surface has no cracks.
    const auto at = [](float x, float z) { return Vec3{x, 1 + 0.6f * std::sin(x * 0.2f) * std::cos(z * 0.17f), z}; };
    CollisionMesh hills;
    for (float x = -50; x < 50; x += 2) {
        for (float z = -50; z < 50; z += 2)
            hills.AddQuad(at(x, z), at(x, z + 2), at(x + 2, z + 2), at(x + 2, z));
    }
    arena().FindChild("ground")->Add<MeshCollider>(hills);
    ForEachCar(at(0, 0), 0, [&](Car_Player& car) {
        // Steering all the time keeps the car circling, and so on the mesh, which ends 50 units
        // from the middle.
        Hold(Key::Left);
        RunSeconds(1.2f);
        EXPECT_FALSE(RunUntil([&] { return !car.onGround || car.currentSpeed < 0.7f * car.MaxSpeed; }, 3));
        Hold(Key::X);
        RunFrames(3);
        EXPECT_FALSE(RunUntil([&] { return !car.IsTurboInWork(); }, 1.5f));
    });
}

TEST_F(EveryCar, RightsItselfFromItsRoofAndItsSide) {
    const Vec3 poses[] = {{0, 0, 180}, {0, 50, 180}, {0, 90, 180}, {0, 20, 90}, {0, 110, 270}, {90, 0, 0}};
    for (const Vec3 pose : poses) {
        ForEachCar({}, 0, [&](Car_Player& car) {
            // In each pose up.y is -1 or 0, so none passes IsOnItsWheels to begin with, and no key
            // is pressed: the car has to turn over by itself.
            car.node().SetPose({0, 2, 0}, Quat::Euler(pose));
            RunFrames(3);
            EXPECT_TRUE(RunUntil([&] { return IsOnItsWheels(car); }, 3.8f)) << pose.x << " " << pose.y << " " << pose.z;
        });
    }
}

TEST_F(EveryCar, OutrunsItselfOnTurboAndBitesWithIt) {
    ForEachCar({0, 0, -25}, 0, [&](Car_Player& car) {
        Car_Enemy& prey = AddDummy({});
        Hold(Key::X);
        EXPECT_TRUE(RunUntil([&] { return car.currentSpeed > 2 * car.MaxSpeed; }, 1));
        EXPECT_TRUE(car.TurboBite->IsBiting());
        EXPECT_LT(level().GetLightStart(), 0.95f);

        // The count runs on from car to car, so the test looks for one more than before and not
        // for a fixed number.
        const int megaBites = level()._killedCount_Enemies_ByPlayer_ByMegaBite;
        ASSERT_TRUE(RunUntil([&] { return prey.IsDeath; }, 2));
        EXPECT_EQ(level()._killedCount_Enemies_ByPlayer_ByMegaBite, megaBites + 1);
        Release(Key::X);
        RunSeconds(1);
        EXPECT_FALSE(car.IsTurboInWork());
        EXPECT_EQ(level().GetLightStart(), 1);
        // The prey was added inside the check, so it must go here, or the next car would find two
        // at the origin.
        prey.node().DestroyNow();
    });
}

} // namespace
} // namespace gm
