/*
 * Sets cars on real trap templates in an arena, runs frames, and compares what the cars lose and
 * how they move with what the trap should do. A table feeds one shared test body for the plain
 * cases, while the tests after it follow behaviour that unfolds over time, such as a blast and its
 * scraps, a swing or a closing press. Cars whose loss is measured start with 1000 points, and
 * where the kind of damage matters they are made immune to the other kinds, so that Lost reflects
 * the trap alone.
 */
#include "content/levels/object_kinds.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/event_handler.h"
#include "gameplay/weapons/traps/force_traps.h"
#include "gameplay/weapons/traps/geysers.h"
#include "gameplay/weapons/traps/hurt_by.h"
#include "gameplay/weapons/traps/trap_building_destroyer.h"
#include "gameplay/weapons/traps/trap_explosion_damage.h"
#include "gameplay/weapons/traps/trap_press.h"
#include "gameplay/weapons/traps/trap_teeths.h"
#include "gameplay/weapons/weapons_anim.h"
#include "support/arena_test.h"

namespace gm {
namespace {

using Hit = Car::DamageType;

// What one trap does to a car put somewhere on it.
struct TrapCase {
    // Serves three times: as the template name after "Traps/", as the name of the level object
    // kind and as the suffix of the test's name.
    const char* Kind;
    Vec3 CarAt; // from the trap, on the ground
    Hit Damage;
    float Amount;    // after Seconds
    // At 0 the loss must match exactly, which also proves that a trap with a single hit did not
    // strike twice.
    float Tolerance; // of the amount
    float Seconds;
    bool IsPlayer = false; // else an enemy that sits still
    float Yaw = 0;
    // What else it does to the car, such as a throw.
    bool (*Moves)(const RigidBody& body) = nullptr;
    // Printed when an expectation fails, to say what the trap was meant to do.
    const char* Effect = "";
};

bool ThrownUp(const RigidBody& body) {
    return body.Velocity().y > 6;
}

bool Flung(const RigidBody& body) {
    return body.Velocity().Length() > 6;
}

bool Held(const RigidBody& body) {
    return body.IsKinematic();
}

// Exact zero is fair here, because the press freezes the body's Y position while it squeezes.
bool PinnedUpright(const RigidBody& body) {
    return body.Velocity().y == 0;
}

// Lets the test framework print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const TrapCase& trap) {
    return out << trap.Kind;
}

// Fire hurts once a frame, so the fire geyser's second of 60 frames costs 60 * 0.1 = 6 points,
// give or take three frames' worth, 0.3.
constexpr float kFlamePerFrame = 0.1f;

// Rows fill TrapCase by position, so a field added in the middle shifts the values after it. The
// press, at 24 with a tolerance of 8, passes with any loss from 16 to 32.
const TrapCase kTraps[] = {
    {"contact_damage", {0, 0, -5}, Hit::Collision, 8, 0, 1.5f, true, 0, nullptr, "a hit on contact"},
    {"magnet", {1.8f, 0, 1.8f}, Hit::Undefine, 0, 0, 1, false, 0, nullptr, "pulls to its middle"},
    {"geyser", {0, 0, 0}, Hit::Undefine, 5, 0, 0.5f, false, 0, ThrownUp, "throws up, with a little damage"},
    {"trampoline", {0, 0, 0}, Hit::Undefine, 0, 0, 0.1f, false, 0, ThrownUp, "throws up, harmlessly"},
    {"wrecking_ball", {0, 0, 0}, Hit::Collision, 20, 0, 0.3f, false, 90, Flung, "a hit and a fling"},
    {"fire_geyser",
     {0, 0, 0},
     Hit::Flame,
     60 * kFlamePerFrame,
     3 * kFlamePerFrame,
     1,
     false,
     0,
     nullptr,
     "sets the car on fire"},
    {"water", {0, 0, 0}, Hit::Water, 50 * 0.15f, 0.3f, 1, false, 0, nullptr, "drains every physics step"},
    {"saw", {-2.2f, 0, 0}, Hit::Collision, 4, 0, 0.2f, false, 0, nullptr, "cuts as the blade meets the car"},
    {"spike", {0, 0, 0}, Hit::Collision, 10, 0, 1.4f, false, 0, nullptr, "stabs a second after the car stops on it"},
    {"press", {0, 0, 0}, Hit::Collision, 24, 8, 2.4f, true, 90, PinnedUpright, "squeezes a car between its plates"},
    {"jaws", {0, 0, 0}, Hit::Eat, 20, 0, 1.5f, false, 0, Held, "bites once and holds on"},
};

// Tests written with TEST_P run once for each row of the table. Those written with TEST_F share
// the helpers but have no row, so they must not call GetParam.
class Traps : public ArenaTest, public testing::WithParamInterface<TrapCase> {
protected:
    Node& Place(std::string_view kind, Vec3 at = {}) {
        return Templates::Load(fmt::format("Traps/{}", kind)).Instantiate(at, Quat::Identity);
    }

    Car& AddCar(const TrapCase& trap) {
        Car& car = trap.IsPlayer ? static_cast<Car&>(AddParkedPlayer(0, trap.CarAt, trap.Yaw))
                                 : static_cast<Car&>(AddDummy(trap.CarAt, trap.Yaw));
        // Both values are set together because Lost is their difference. With 1000 points no
        // amount in the table comes near to killing the car.
        car.HP_StartPoints = car.HP_CurrentPoints = 1000;
        OnlyHurtBy(car, trap.Damage);
        return car;
    }
};

TEST_P(Traps, HurtWithTheirOwnKindOfDamage) {
    const TrapCase& trap = GetParam();
    Node& placed = Place(trap.Kind);
    Car& car = AddCar(trap);
    // This car starts 5 units short of the trap and has to drive into it, so it is allowed to go.
    if (trap.IsPlayer && std::string_view(trap.Kind) == "contact_damage")
        static_cast<Car_Player&>(car).CanGo = true;
    const Vec3 start = car.node().Position();
    // A row without a Moves check counts as moved from the start. That also keeps the null pointer
    // from being called below, since the "or" stops at the first true value.
    bool moved = !trap.Moves;
    // The movement is sampled after every frame, as a throw may be over before the time is up. One
    // frame that shows it is enough.
    for (float t = 0; t < trap.Seconds; t += Time::kFrameLength) {
        RunFrames();
        moved = moved || trap.Moves(*car.Body_RB);
    }
    EXPECT_NEAR(Lost(car), trap.Amount, trap.Tolerance) << trap.Effect;
    EXPECT_TRUE(moved) << trap.Effect;
    // The magnet does no damage, so its pull is measured instead. The car starts about 2.55 units
    // from the middle and must end more than 0.3 nearer, with heights levelled so that only ground
    // distance counts.
    if (std::string_view(trap.Kind) == "magnet")
        EXPECT_LT(Distance(car.node().Position().WithY(0), placed.Position()),
                  Distance(start.WithY(0), placed.Position()) - 0.3f);
}

// The kind becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryTrap, Traps, testing::ValuesIn(kTraps),
                         [](const auto& info) { return std::string(info.param.Kind); });

TEST_P(Traps, CanBePlacedByALevelFile) {
    EXPECT_TRUE(levels::FindObjectKind(GetParam().Kind));
}

// The pad pushes the way the car faces, not the way the pad does: a car that backs onto it is shot forward.
TEST_F(Traps, ASpeedPadShootsACarTheWayItFaces) {
    const Trap_Turbo_SpringBoard& pad = *Place("speed_pad").Get<Trap_Turbo_SpringBoard>();
    Car_Enemy& car = AddDummy({0, 0, 0}, 180);
    RunFrames(2);
    const Vec3 velocity = car.Body_RB->Velocity();
    // The expected speed is what the force adds in one physics step. The car faces -Z and the pad
    // +Z, so a push the pad's way would give a negative product and fail.
    EXPECT_NEAR(Dot(velocity, car.node().Forward()), pad.ForcePower * Time::PhysicsStep(), 1.5f);
}

// The first car to arrive lets the barrels fall, and the shelf is spent for every car after it.
TEST_F(Traps, ADropDownLetsItsBarrelsFallForTheFirstCarOnly) {
    Node& shelf = Place("drop_down");
    Trap_DropDown& drop = *shelf.Get<Trap_DropDown>();
    int drops = 0;
    drop.Dropped.Add(&drop, [&] { ++drops; });
    for (const Ref<RigidBody>& barrel : drop.RigidbodyDynamics)
        EXPECT_TRUE(barrel->IsKinematic());
    AddDummy({0, 0, -4});
    RunFrames(2);
    EXPECT_EQ(drops, 1);
    for (const Ref<RigidBody>& barrel : drop.RigidbodyDynamics)
        EXPECT_FALSE(barrel->IsKinematic());
    EXPECT_FALSE(shelf.FindChild("tripwire")) << "the tripwire is gone";
    EXPECT_TRUE(drop.aeSound_Drop->IsActiveSelf());
    RunSeconds(drop.timeToDisableSoundDrop + 0.1f);
    EXPECT_FALSE(drop.aeSound_Drop->IsActiveSelf());
    // The second car arrives beside the first, which still stands where it set off the drop.
    AddDummy({2, 0, -4});
    RunFrames(2);
    EXPECT_EQ(drops, 1);
}

// A car that drives into the pond splashes; one that drives out again cuts no other car's splash short.
TEST_F(Traps, ThePondSplashesAsACarDrivesIn) {
    Node& pond = Place("water");
    const Ref<CustomStudioEventHandler> handler = pond.GetInChildren<CustomStudioEventHandler>();
    ASSERT_TRUE(handler && handler->_studioEventEmitter);
    SoundEmitter& splash = *handler->_studioEventEmitter;
    Car_Enemy& car = AddDummy({0, 0, 9});
    RunFrames(3);
    EXPECT_FALSE(splash.IsPlaying()) << "a car beside the pond";
    // SetPosition moves the body itself, so the height at which a car rides has to be added to the
    // pond's position.
    car.node().SetPosition(pond.Position() + Vec3::Up * kCarRideHeight);
    RunFrames(2);
    EXPECT_TRUE(splash.IsPlaying());
    car.node().SetPosition({0, kCarRideHeight, 9});
    RunFrames(2);
    EXPECT_TRUE(splash.IsPlaying()) << "a splash rings on after the car is out";
}

class Station : public ArenaTest {};

// Full damage at the middle and none at the radius; one blast, however often it is asked for.
TEST_F(Station, BlowsUpOnceAndHurtsByDistance) {
    Node& placed = Templates::Load("Traps/station").Instantiate({});
    Trap_ExplosionDamage& station = *placed.GetInChildren<Trap_ExplosionDamage>();
    Car_Enemy& near = AddDummy({3, 0, 0});
    Car_Enemy& far = AddDummy({0, 0, 7});
    for (Car* car : {static_cast<Car*>(&near), static_cast<Car*>(&far)}) {
        car->HP_StartPoints = car->HP_CurrentPoints = 1000;
        OnlyHurtBy(*car, Hit::Explotion);
    }
    // Destruct is called directly here, with no car driving in, so the test sets the centre of the
    // blast itself.
    station.explosionPosition = station.node().Position();
    station.Destruct();
    // Must change nothing: a second blast would double the loss checked below.
    station.Destruct();
    const float distance = Distance(near.node().Position(), station.node().Position());
    // Damage falls off in a straight line: a car at a quarter of the radius loses three quarters
    // of Damage.
    EXPECT_NEAR(Lost(near), station.Damage * (1 - distance / station.Explosion_Radius), 1e-3);
    EXPECT_EQ(Lost(far), 0);
    RunFrames();
    EXPECT_GT(near.Body_RB->Velocity().Length(), 2) << "pushed away";

    int thrown = 0;
    // Only scraps that are switched on and move faster than 1 count as thrown.
    for (const Ref<Trap_ExplosionStation_Flame>& scrap : FindComponents<Trap_ExplosionStation_Flame>())
        thrown += scrap->node().IsActive() && scrap->RB->Velocity().Length() > 1;
    EXPECT_EQ(thrown, 4);
    RunSeconds(4.1f);
    EXPECT_FALSE(placed.FindChild("station"));
    EXPECT_EQ(FindComponents<Trap_ExplosionStation_Flame>().size(), 4u) << "the scraps outlive the station";
}

TEST_F(Station, ACarThatDrivesInSetsItOff) {
    Templates::Load("Traps/station").Instantiate({});
    Car_Player& player = AddPlayer(0, {0, 0, -6});
    player.HP_StartPoints = player.HP_CurrentPoints = 1000;
    ASSERT_TRUE(RunUntil([&] { return Lost(player) > 0; }, 3));
    EXPECT_TRUE(FindComponent<Trap_ExplosionDamage>()->HasGoneOff());
}

// A thrown scrap sets the car that touches it on fire, dies down half a second before its life is out, then goes.
TEST_F(Station, ItsScrapsBurnACarThenDieDownAndGo) {
    Trap_ExplosionDamage& station =
        *Templates::Load("Traps/station").Instantiate({}).GetInChildren<Trap_ExplosionDamage>();
    station.explosionPosition = station.node().Position();
    station.Destruct();
    const Ref<Trap_ExplosionStation_Flame> scrap = FindComponents<Trap_ExplosionStation_Flame>().front();
    const ParticleSystem& flames = *scrap->Particles.front();
    RunSeconds(2);
    Car_Enemy& car = AddDummy(scrap->node().Position().WithY(0));
    car.HP_StartPoints = car.HP_CurrentPoints = 1000;
    OnlyHurtBy(car, Hit::Flame);
    RunSeconds(1);
    EXPECT_GT(Lost(car), 0);
    // Three seconds have passed since the blast. This wait ends 0.55 s before the scrap's life is
    // out, the next one 0.45 s before, and the last 0.05 s after, so the checks fall on both sides
    // of the half second mark and then past the end.
    RunSeconds(station.Flames_LifeTime - 3 - 0.55f);
    EXPECT_TRUE(flames.IsEmissionOn());
    RunSeconds(0.1f);
    EXPECT_FALSE(flames.IsEmissionOn());
    RunSeconds(0.5f);
    EXPECT_TRUE(FindComponents<Trap_ExplosionStation_Flame>().empty());
}

TEST_F(Station, RejectsABlastWithoutAReach) {
    Trap_ExplosionDamage& station =
        *Templates::Load("Traps/station").Instantiate({}).GetInChildren<Trap_ExplosionDamage>();
    // The falloff divides by the radius, so a radius of 0 must be reported rather than used.
    station.Explosion_Radius = 0;
    station.Destruct();
    ExpectError("no radius");
}

// Out of each end slowly, fastest two fifths of the way across, and back once a step would be under a tenth of a
// degree.
TEST_F(Station, TheWreckingBallSwingsBetweenItsEnds) {
    Trap_BuildingDestroyer& ball =
        *Templates::Load("Traps/wrecking_ball").Instantiate({}).GetInChildren<Trap_BuildingDestroyer>();
    ball.RotateMaxAngle.z = 45;
    ball.Speed = 10;
    std::vector<std::pair<float, double>> turns; // angle, time
    // DeltaAngle makes the angle signed, so 315.8 degrees reads as -44.2. The check for opposite
    // ends relies on that, as it multiplies two angles and expects a negative result.
    ball.TurnedBack.Add(&ball,
                        [&] { turns.emplace_back(DeltaAngle(0, ball.DynamicTranform->LocalEuler().z), Time::Now()); });
    ASSERT_TRUE(RunUntil([&] { return turns.size() == 3; }, 10));
    for (std::size_t i = 0; i < turns.size(); ++i)
        EXPECT_NEAR(std::abs(turns[i].first), 44.2f, 0.1f) << "turn " << i;
    EXPECT_LT(turns[0].first * turns[1].first, 0) << "from one end to the other";
    EXPECT_NEAR((turns[2].second - turns[1].second) / Time::PhysicsStep(), 61, 1) << "steps in a half swing";
}

// A car switched off to be revived is let go: the plates open at twice their pace and stay open while it is away.
TEST_F(Station, ThePressOpensForACarWaitingToBeRevived) {
    const Trap_Press& press = *Templates::Load("Traps/press").Instantiate({}).Get<Trap_Press>();
    Car_Player& player = AddParkedPlayer(0, {}, 90);
    player.HP_StartPoints = player.HP_CurrentPoints = 1000;
    ASSERT_TRUE(RunUntil([&] { return Lost(player) > 0; }, 3)) << "squeezed";
    EXPECT_EQ(player.Body_RB->Constraints(), Freeze::PositionY);
    // Reads the plate afresh at each call, so the values before and after the opening can be
    // compared. Opening moves this plate towards negative z.
    const auto rightZ = [&] { return press.RightObjTranform->LocalPosition().z; };
    const float squeezed = rightZ();
    // Stands in for a car that waits to be revived: the node is off, but the car still exists.
    player.node().SetActive(false);
    RunFrames(5);
    EXPECT_NEAR(squeezed - rightZ(), 5 * 2 * press.SpeedToRet, 0.02f) << "opens a double step each frame";
    EXPECT_EQ(player.Body_RB->Constraints(), Freeze::None);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(rightZ(), -2.8f) << "open, and not closing while the car is away";
}

// The jaws bite again on the next car, once they are down.
TEST_F(Station, JawsBiteAgainAfterTheyHaveSunk) {
    Node& jaws = Templates::Load("Traps/jaws").Instantiate({});
    Car_Enemy& first = AddDummy({0, 0, 0});
    first.HP_StartPoints = first.HP_CurrentPoints = 1000;
    ASSERT_TRUE(RunUntil([&] { return Lost(first) > 0; }, 2));
    // The first car is taken away so that only the second can be bitten. The wait then covers the
    // time until the jaws hide, plus a margin for them to sink.
    first.node().SetPosition({20, kCarRideHeight, 0});
    RunSeconds(jaws.Get<Trap_Teeths>()->TimeToHide + 1.5f);
    Car_Enemy& second = AddDummy({0, 0, 0});
    second.HP_StartPoints = second.HP_CurrentPoints = 1000;
    EXPECT_TRUE(RunUntil([&] { return Lost(second) == 20; }, 3));
}

// The grate's lamp flashes from the end of one eruption to the start of the next, and the next shut grate lights it
// again.
TEST_F(Station, AGeysersLampFlashesForAsLongAsItsGrateIsShut) {
    Node& vent = Templates::Load("Traps/geyser").Instantiate({});
    const Geyser& geyser = *vent.GetInChildren<Geyser>();
    const Animator& lamp = *vent.FindDescendant("warning_lamp")->Get<Animator>();
    // The second round proves that the lamp comes on again after an eruption.
    for (int eruption = 0; eruption < 2; ++eruption) {
        ASSERT_TRUE(RunUntil([&] { return lamp.GetBool(weapons_anim::kIsOn); }, geyser.TimeTurnOnGayser + 1));
        const double lit = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return !lamp.GetBool(weapons_anim::kIsOn); }, geyser.TimeTurnOffGayser + 1));
        // One and a half frames of slack, because the lamp's changes are noticed only as frames
        // pass.
        EXPECT_NEAR(Time::Now() - lit, geyser.TimeTurnOffGayser, Time::Delta() * 1.5);
    }
}

} // namespace
} // namespace gm
