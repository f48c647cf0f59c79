// Faults that play once had: each stage here used to end short, hang or run on wrongly.

#include "content/templates/cars/car_chassis.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/game/game.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/cocoon.h"
#include "gameplay/level/objects/canister.h"
#include "gameplay/level/objects/check_points.h"
#include "gameplay/level/objects/friend_copter.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/fixture_levels.h"
#include "lab/driver/player.h"
#include "support/level_test.h"

namespace gm {
namespace {

// Drives whole stages through the engine and checks that a cocoon, a slow-motion approach, a
// canister, a checkpoint arrow and an incompletely built level all leave play in a sound state.
// The first fixture loads a named stage, moves the car by placing it, and then watches mission
// counters, time scale and the enemy list; the cocoon fixture adds a freshly hatched enemy to
// that. The parameterised suite at the end instead bends the flat level's layout or saved settings
// before the start, and expects a logged error with play still running.
class LevelFaults : public LevelTest {
protected:
    void StartFixture(const char* name) {
        ASSERT_TRUE(lab::LoadFixtureLevel(name));
        ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 15));
    }
    static void DriveTo(Vec3 point) {
        // Without this the car would carry its old speed away from the point it is put on.
        player().Body_RB->SetVelocity(Vec3::Zero);
        player().node().SetPosition(point + Vec3::Up * kCarRideHeight);
    }
    // Needs a stage that holds a T, because the result is dereferenced as it is found.
    template <class T>
    static T& Only() {
        return *FindComponent<T>();
    }

    Player person{*this};
};

// A cocoon that is smashed just after it hatches takes its enemy with it.
class Cocoons : public LevelFaults {
protected:
    // Returns in the frame the enemy list grows, about 5.5 s after laying, so each test begins
    // while the new enemy is still forming. The limit of 8 leaves room for that.
    void SetUp() override {
        StartLevelKeepingInThePool(Pool::Enemy::enemy_01_01);
        _cocoon = Templates::Load("Cocoon").Instantiate(Vec3{8, 0, 8}, Quat::Identity).Get<Cocoon>();
        _cocoon->StartTransformToEnemy(Pool::Enemy::enemy_01_01);
        const std::size_t before = enemies().GetAllEnemies().size();
        ASSERT_TRUE(RunUntil([&] { return enemies().GetAllEnemies().size() > before; }, 8));
        _hatched = enemies().GetAllEnemies().back();
    }

    Ref<Cocoon> _cocoon;
    Ref<Car_Enemy> _hatched;
};

TEST_F(Cocoons, SmashedWhileItsEnemyFormsDeregistersItAndCountsOnce) {
    _cocoon->DestroyCocoon();
    EXPECT_THAT(enemies().GetAllEnemies(), testing::Not(testing::Contains(_hatched)));
    EXPECT_EQ(mission(Kind::EmemyKilled).Counter, 1);
    // Two seconds outlast the 0.8 s an enemy takes to start moving, so a second count from its
    // waking would show here.
    RunSeconds(2);
    EXPECT_EQ(mission(Kind::EmemyKilled).Counter, 1);
}

TEST_F(Cocoons, AnEnemyAlreadyDeadIsNotCountedAgain) {
    Kill(*_hatched);
    RunFrames(2);
    _cocoon->DestroyCocoon();
    RunSeconds(1);
    EXPECT_EQ(mission(Kind::EmemyKilled).Counter, 1);
}

// The friend's copter slows time down as the car arrives.
TEST_F(LevelFaults, ASlowMotionApproachHoldsStillInAPauseAndEndsAsItWas) {
    StartFixture("friend");
    DriveTo(Only<FriendCopter_ForMissionGas_HelpFriend>().node().Position() + Vec3::Back * 2);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 0.9f; }, 2));
    engine().SetFocused(false);
    RunFrames(2);
    engine().SetFocused(true);
    // Focus is back but the pause holds until the resume button is tapped; a ramp still writing
    // the time scale would show within this second.
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0) << "the ramp undid the pause";

    person.Tap("ResumeBut");
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1 && *Level_Controller::IsPlayerCanTakeDmg; }, 10));
    EXPECT_EQ(Time::PhysicsStep(), Time::kDefaultPhysicsStep);
}

TEST_F(LevelFaults, LeavingInASlowMotionApproachLeavesNoSlowTimeForTheNextLevel) {
    StartFixture("friend");
    DriveTo(Only<FriendCopter_ForMissionGas_HelpFriend>().node().Position() + Vec3::Back * 2);
    // Leaves from the middle of the ramp. Time scale, physics step and the damage flag are static,
    // so whatever the ramp left in them would reach the next level.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 0.5f; }, 2));
    person.Tap("PauseButton");
    person.Tap("RetreateBut");
    ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Map)));

    StartFixture("kill");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), Time::kDefaultPhysicsStep);
    EXPECT_TRUE(*Level_Controller::IsPlayerCanTakeDmg);
}

TEST_F(LevelFaults, ACanisterStillFlyingToTheBasketIsDeliveredWhenTheCarReachesTheCopter) {
    StartFixture("friend");
    auto& copter = Only<FriendCopter_ForMissionGas_HelpFriend>();
    DriveTo(copter.node().Position() + Vec3::Back * 2);
    using State = FriendCopter_ForMissionGas_HelpFriend::FriendCopterState;
    ASSERT_TRUE(RunUntil([&] { return copter.GetFriendCopterState() == State::WaitForFuel; }, 5));
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 5)); // the copter has had its say
    DriveTo(FindComponent<Canister>()->node().Position());
    ASSERT_TRUE(RunUntil([] { return !player().CanistersInBaskets.empty(); }, 2));
    // The canister is listed as soon as it is picked up, while its flight takes up to 1.5 s more.
    DriveTo(copter.node().Position() + Vec3::Back * 2); // before it has landed in the basket
    EXPECT_TRUE(RunUntil([] { return mission(Kind::HelpFriend).Counter == 1; }, 5)) << "the canister was lost";
}

TEST_F(LevelFaults, RebuildingTheArrowDoesNotSkipACheckpoint) {
    StartFixture("checkpoint");
    const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance();
    ASSERT_TRUE(RunUntil([&] { return bool(arrow->Target()); }, 3));
    // If each rebuild moved on by one checkpoint, three of them would leave the arrow at 4 instead
    // of 1.
    for (int i = 0; i < 3; ++i) {
        arrow->ReInit();
        RunFrames(3);
    }
    ASSERT_TRUE(arrow->Target());
    EXPECT_EQ(arrow->Target()->Get<CheckPoint>()->Index, 1);
}

using lab::FlatLevel;

// A level that lacks something says so, and plays on without it.
struct Lack {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    // Runs before the level starts. As a plain function pointer it takes only lambdas that capture
    // nothing.
    void (*Arrange)(FlatLevel::Layout& layout);
    const char* Error;
};

// The wave has a single entry, so a weight of 0 leaves nothing to choose from.
void AddWave(int weight) {
    LevelsConfig::Wave wave;
    wave.SecToStartWave = 1;
    wave.EnemyCount = 2;
    wave.Enemies = {{.Type = Pool::Enemy::enemy_01_01, .Percent = weight}};
    FlatLevel::Config().Waves = {wave};
}

const Lack kLacks[] = {
    {"NoWeights", [](FlatLevel::Layout&) { AddWave(0); }, "spawns nothing"},
    {"NoGates",
     [](FlatLevel::Layout& layout) {
         // A full weight keeps the gates the only thing lacking.
         AddWave(100);
         layout.HasGates = false;
     },
     "Need ADD points"},
    {"NoStartPoint", [](FlatLevel::Layout& layout) { layout.HasStartPoint = false; }, "Need ADD PlayerStartPoint"},
    {"NoBoxPlace",
     [](FlatLevel::Layout&) {
         Progress::levels().BoxOnLevel_Pack = FlatLevel::kPack;
         Progress::levels().BoxOnLevel_Level = FlatLevel::kLevel;
         Progress::levels().BoxOnLevel_Active = true;
     },
     "no place for the map's gift box"},
};

class Lacking : public LevelTest, public testing::WithParamInterface<Lack> {};

TEST_P(Lacking, IsLoggedAndPlayGoesOn) {
    FlatLevel::Layout layout;
    GetParam().Arrange(layout);
    StartLevel(nullptr, layout);
    // Long enough for the wave, due after 1 s, to have tried to spawn.
    RunSeconds(4);
    ExpectError(GetParam().Error);
    EXPECT_TRUE(*Level_Controller::IsGamePlay);
}

// Yields names such as Levels/Lacking.IsLoggedAndPlayGoesOn/NoGates.
INSTANTIATE_TEST_SUITE_P(Levels, Lacking, testing::ValuesIn(kLacks),
                         [](const testing::TestParamInfo<Lack>& info) { return info.param.Name; });

} // namespace
} // namespace gm
