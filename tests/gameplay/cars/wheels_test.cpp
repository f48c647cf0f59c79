#include "engine/particles/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/wheels/car_wheel_trails.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/game/layers.h"
#include "support/engine_test.h"

namespace gm {
namespace {

constexpr float kDriftAngle = 20;
constexpr int kDriftEndTime = 30;    // checks, one in five steps
constexpr float kDriftMinSpeed = 10; // squared

// A velocity of `speed` at `degrees` off a heading along z.
Vec3 Sliding(float degrees, float speed = 5) {
    const float radians = degrees * kDegToRad;
    return Vec3{std::sin(radians), 0, std::cos(radians)} * speed;
}

// One check's worth of steps.
void Check(DriftWatch& watch, Vec3 velocity, bool onGround = true) {
    for (int step = 0; step < 5; ++step)
        watch.Step(Vec3::Forward, velocity, onGround);
}

TEST(DriftTrails, OnlyASideSlideOnTheGroundAtSpeedLeavesMarks) {
    struct Case {
        float Degrees;
        float Speed;
        bool OnGround;
        bool Marks;
    };
    for (const Case& slide :
         {Case{90, 5, true, true}, Case{21, 5, true, true}, Case{159, 5, true, true}, Case{19, 5, true, false},
          Case{161, 5, true, false}, Case{90, 5, false, false}, Case{90, 3, true, false}}) {
        DriftWatch watch(kDriftAngle, kDriftEndTime, kDriftMinSpeed);
        Check(watch, Sliding(slide.Degrees, slide.Speed), slide.OnGround);
        EXPECT_EQ(watch.IsTrailOn(), slide.Marks) << slide.Degrees << " degrees at " << slide.Speed;
    }
}

TEST(DriftTrails, MarksLastTheirChecksAfterTheSlideButEndAtOnceInTheAirOrSlow) {
    DriftWatch watch(kDriftAngle, kDriftEndTime, kDriftMinSpeed);
    Check(watch, Sliding(90));
    int steps = 0;
    while (watch.IsTrailOn() && steps < 1000) {
        watch.Step(Vec3::Forward, Sliding(0), true);
        ++steps;
    }
    EXPECT_EQ(steps, 5 * kDriftEndTime) << "the check that ends them is the last of those";

    for (const bool airborne : {true, false}) {
        DriftWatch ended(kDriftAngle, kDriftEndTime, kDriftMinSpeed);
        Check(ended, Sliding(90));
        Check(ended, Sliding(0, airborne ? 5.f : 3.f), !airborne);
        EXPECT_FALSE(ended.IsTrailOn()) << (airborne ? "in the air" : "slow");
    }
}

// One wheel's trail, on a body that slides at a set velocity with nothing to slow it, on a trigger over the ground.
class WheelTrail : public EngineTest {
protected:
    class StepCounter : public Component {
    public:
        int Steps = 0;

    private:
        void OnPhysicsStep() override { ++Steps; }
    };

    WheelTrail() {
        AddTrigger<BoxCollider>(wheel, Vec3::One);
        ground.SetTag(Tags::kGround);
        ground.Add<BoxCollider>(Vec3{20, 1, 20});
        body.SetUseGravity(false);
        body.SetKinematic(false);
        trail.Trail = wheel.AddChild("trail").Add<TrailRenderer>();
        trail.Init(body, kDriftAngle, kDriftEndTime, kDriftMinSpeed);
    }

    // Runs `checks` checks' worth of physics steps at the velocity.
    void Slide(Vec3 velocity, int checks = 1) {
        const int until = counter.Steps + 5 * checks;
        while (counter.Steps < until) {
            body.SetVelocity(velocity);
            RunFrames();
        }
    }

    Node& wheel = Node::Create("wheel");
    RigidBody& body = wheel.Add<RigidBody>(1.f);
    Car_WheelTrail& trail = wheel.Add<Car_WheelTrail>();
    StepCounter& counter = wheel.Add<StepCounter>();
    Node& ground = Node::Create("ground");
};

// Once on, the older trail marks for all its checks even when the wheel slows, but a slide begun too slow marks
// nothing, and leaving the ground ends the marks at once.
TEST_F(WheelTrail, SwitchesOnlyOnAChangeAndEndsAtOnceOffTheGround) {
    Slide(Sliding(90, 3));
    EXPECT_FALSE(trail.Trail->Emitting) << "too slow to start";
    Slide(Sliding(90));
    ASSERT_TRUE(trail.Trail->Emitting) << "a fast slide starts it at the next check";
    Slide(Sliding(0, 1), kDriftEndTime - 2);
    EXPECT_TRUE(trail.Trail->Emitting) << "slowing down does not switch it";
    Slide(Sliding(0, 1), 2);
    EXPECT_FALSE(trail.Trail->Emitting) << "the counter has run out";

    Slide(Sliding(90));
    ASSERT_TRUE(trail.Trail->Emitting);
    ground.SetPosition({0, -10, 0});
    RunFrames(2);
    EXPECT_FALSE(trail.Trail->Emitting) << "off the ground";
    Slide(Sliding(90));
    EXPECT_FALSE(trail.Trail->Emitting) << "nor does it start in the air";
}

class Wheels : public EngineTest {
protected:
    Wheels() {
        wheels.Wheel1 = car.AddChild("front");
        wheels.Wheel3 = car.AddChild("rear");
        wheels.speedRotateTurn = 60;
        RunFrames();
    }

    // Degrees about the wheel's axle, from -180 to 180.
    static float Spin(const Node& wheel) { return DeltaAngle(0, wheel.LocalRotation().EulerAngles().x); }
    // Degrees the front wheel points to the car's right.
    float Steer() const {
        const Vec3 ahead = wheels.Wheel1->Forward();
        return SignedAngle(car.Forward(), ahead, car.Up());
    }
    // The side the car's own right lies on, by the same measure.
    float RightSide() const { return SignedAngle(car.Forward(), car.Right(), car.Up()); }

    Node& car = Node::Create("car");
    Car_WheelsArt_Controller& wheels = car.Add<Car_WheelsArt_Controller>();
};

TEST_F(Wheels, TheySpinBackWhenReversingAndTheFrontOnesSteerAtTheirSpeed) {
    wheels.SetRotate(0.5f, true);
    EXPECT_NEAR(Spin(*wheels.Wheel3), -0.5f * wheels.SpeedMultiplier, 1e-3f);
    wheels.SetRotate(0.5f, false);
    EXPECT_NEAR(Spin(*wheels.Wheel3), 0, 1e-3f);

    wheels.invertTurn = true;
    wheels.SetTargetRotateTurn(10);
    RunFrames(5);
    EXPECT_NEAR(DeltaAngle(0, wheels.Wheel1->LocalRotation().EulerAngles().y), -5, 1e-3f) << "a degree a frame";
    RunFrames(10);
    EXPECT_NEAR(DeltaAngle(0, wheels.Wheel1->LocalRotation().EulerAngles().y), -10, 1e-3f) << "and no further";
}

// A car that the map carries: its wheels follow how its node moves.
TEST_F(Wheels, ACarMovedByHandRollsItsWheelsThatWayAndSteersIntoItsTurn) {
    auto& follower = car.Add<RotateWheelsByDirection>();
    follower.wheelsArtController = wheels;
    follower.turnKoef = 8;
    RunFrames();

    const auto move = [&](float ahead) {
        const float before = Spin(*wheels.Wheel3);
        car.SetPosition(car.Position() + car.Forward() * ahead);
        RunFrames();
        return DeltaAngle(before, Spin(*wheels.Wheel3));
    };
    EXPECT_GT(move(0.1f), 0);
    EXPECT_LT(move(-0.1f), 0);
    EXPECT_EQ(move(0), 0);

    // Turning toward its right a degree a frame.
    for (int frame = 0; frame < 30; ++frame) {
        car.SetRotation(Quat::AngleAxis(RightSide() > 0 ? 1.f : -1.f, Vec3::Up) * car.Rotation());
        RunFrames();
    }
    EXPECT_GT(Steer() * RightSide(), 0) << "the front wheels point into the turn";
}

} // namespace
} // namespace gm
