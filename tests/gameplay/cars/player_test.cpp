/*
 * Follows one player car through turbo and its bite, a health bar, steering in the air, falls,
 * wrong ids and remounting from the save. Changes to the save or the arena mostly precede the car,
 * and the frames run afterwards let it respond; where a result has to be immediate, the check
 * comes with no run in between. Turbo is spent in sections, and while it works the jaws charge,
 * darken the level and slow other cars. Tests that cut this short or let it finish look for light
 * and speed to come back.
 */
#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "gameplay/cars/gadgets/car_gadget.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/save/progress_cars.h"
#include "support/arena_test.h"

namespace gm {
namespace {

using PlayerCar = ArenaTest;

void Hurt(Car& car, float amount) {
    car.GetDmgByType(nullptr, Car::DamageType::Bullet, amount, nullptr);
}

TEST_F(PlayerCar, ATapOfTurboBuysOneSectionOfImmunity) {
    Car_Player& car = AddPlayer();
    // At 1 percent a frame a section of 20 lasts 20 frames, so the 0.6 seconds below outlast it
    // and leave about 80 of 100.
    car.Turbo_ExpensePercentPerFrame = 1;
    int stops = 0;
    car.OnTurboStop.Add([&] { ++stops; });
    Tap(Key::X);
    // Comes after the key is up again: the section goes on working, and protecting, without it.
    Hurt(car, 10);
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints);
    RunSeconds(0.6f);
    EXPECT_NEAR(car.Turbo_CurrentPercent, 80, 1);
    EXPECT_EQ(stops, 1);

    car.Turbo_CurrentPercent = 0.5f;
    Hold(Key::X);
    RunSeconds(0.2f);
    // The half percent would not last one frame, yet the turbo still works after 12: a section
    // once begun is given in full.
    EXPECT_TRUE(car.IsTurboInWork());
    EXPECT_FALSE(car.TurboBite->IsBiting()) << "the jaws are still reloading";
    RunSeconds(0.5f);
    EXPECT_FALSE(car.IsTurboInWork());
    car.TurboAdd(30);
    // The tank may go below zero: 0.5 less one frame's 1 percent is -0.5, and 30 more make 29.5. A
    // floor at zero would give 30.
    EXPECT_EQ(car.Turbo_CurrentPercent, 29.5f);
}

TEST_F(PlayerCar, AWallFiresTheTurboBiteWhoseBlastFallsOffAndLetsGo) {
    proving_ground::AddWall(arena(), {0, 0, 16}, {30, 2, 1});
    // Three distances from the place where the car meets the wall: the nearer two share the blast
    // in unequal parts, and the third, 40 units aside, is slowed by the charge but keeps the most
    // health.
    Car_Enemy &near = AddDummy({3.5f, 0, 13}), &far = AddDummy({-6, 0, 13}), &away = AddDummy({40, 0, 0});
    Car_Player& car = AddPlayer();
    Hold(Key::X);
    RunFrames(5);
    EXPECT_TRUE(away.IsDecelerating());
    ASSERT_TRUE(RunUntil([&] { return !car.TurboBite->IsBiting(); }, 1.5f));
    // The bite is over but the turbo is not; hitting the wall ends only the first.
    EXPECT_TRUE(car.IsTurboInWork());
    EXPECT_LT(near.HP_CurrentPoints, far.HP_CurrentPoints);
    EXPECT_LT(far.HP_CurrentPoints, away.HP_CurrentPoints);
    RunFrames(3);
    // The far dummy stands to the left, so a push away from the blast gives it a negative x speed.
    EXPECT_LT(far.Body_RB->Velocity().x, -2);
    RunSeconds(0.5f);
    EXPECT_FALSE(away.IsDecelerating());
}

// Put away in mid-charge, the jaws give back the light and the other cars' speed, and charge again once back.
TEST_F(PlayerCar, JawsPutAwayMidChargeLeaveNeitherDarkNorSlowCars) {
    Car_Enemy& other = AddDummy({40, 0, 0});
    Car_Player& car = AddPlayer();
    const float daylight = level().GetLightStart();
    Hold(Key::X);
    RunFrames(20);
    ASSERT_TRUE(car.TurboBite->IsBiting());
    ASSERT_LT(level().GetLightStart(), daylight);
    ASSERT_TRUE(other.IsDecelerating());

    car.TurboBite->node().SetActive(false);
    // No frame runs after SetActive, so the light and the speed must come back within that call
    // and not in a later update.
    EXPECT_FLOAT_EQ(level().GetLightStart(), daylight);
    EXPECT_FALSE(other.IsDecelerating());
    EXPECT_FALSE(car.TurboBite->IsBiting());

    Release(Key::X);
    // Gives the section of turbo begun by the first press time to run out, so that the next press
    // starts afresh.
    RunSeconds(0.6f);
    car.TurboBite->node().SetActive(true);
    Hold(Key::X);
    RunFrames(20);
    EXPECT_TRUE(car.TurboBite->IsBiting()) << "a charge cut short holds back no reload";
    EXPECT_LT(level().GetLightStart(), daylight);
    Release(Key::X);
    RunSeconds(1);
    // If the second charge had taken a darkened level for its normal light, this would end below
    // daylight.
    EXPECT_FLOAT_EQ(level().GetLightStart(), daylight) << "the daylight is still the scene's own";
}

TEST_F(PlayerCar, SlowsOnlyTheEnemiesInTheConeAhead) {
    // With the car at the origin these bracket both limits. 13.5 units ahead is in reach and the
    // fourth place, at 14.3, is not; 45 degrees to the side is inside the cone, and the third
    // place, at 52, is outside though only 11.4 away.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, 13.5f}, true}, {{7, 0, 7}, true}, {{-9, 0, 7}, false}, {{-3, 0, 14}, false}, {{0, 0, -6}, false}};
    AddParkedPlayer();
    for (const auto& [place, slowed] : cases) {
        Car_Enemy& enemy = AddDummy(place);
        RunFrames(9);
        EXPECT_EQ(enemy.IsDecelerating(), slowed) << place.x << " " << place.z;
    }
}

TEST_F(PlayerCar, KeepsItsFeetInACrowd) {
    Car_Player& car = AddPlayer();
    car.SetUnDeath();
    for (int i = 0; i < 10; ++i) {
        const float yaw = 36.f * i;
        // Ten cars stand 36 degrees apart, alternately 6 and 9 units out. Each is set back along
        // its own heading, so all of them face the player.
        Car_Enemy& enemy = AddDummy(Quat::Euler(0, yaw, 0) * Vec3::Back * (6 + i % 2 * 3), yaw);
        enemy.HP_CurrentPoints = 1e6;
        enemy.CanGo = true;
    }
    // Takes the slowing out, so the crowd arrives at full speed.
    car.substractSpeedDeceleratingEnemies = 0;
    EXPECT_FALSE(RunUntil([&] { return !car.onGround || car.OnGround_OnCar; }, 3));
}

TEST_F(PlayerCar, TheBarSwellsOnHeavyHitsAndItsTrailFollowsLater) {
    Car_Player& car = AddParkedPlayer();
    RunSeconds(2);
    const auto width = [](const Ref<Node>& node) { return node->LocalScale().x; };
    Hurt(car, 0.1f * car.HP_StartPoints);
    RunFrames(8);
    EXPECT_NEAR(width(car.HPbar), 0.9f, 1e-4);
    EXPECT_NEAR(width(car.HPbarContainer), 1.5f, 1e-3);
    RunSeconds(1);
    // The white trail has not moved after more than a second, while the bar itself was down within
    // 8 frames; 0.7 seconds later the trail has caught up and the swelling is gone.
    EXPECT_EQ(width(car.HPbar_White), 1);
    RunSeconds(0.7f);
    EXPECT_NEAR(width(car.HPbar_White), 0.9f, 1e-4);
    EXPECT_EQ(width(car.HPbarContainer), 1);

    car.CollectObject(CollectibleObject::Type::HP, 1000);
    // A heal shows in the same call, with no frame run, and 1000 points still leave the bar at its
    // full width of 1.
    EXPECT_EQ(width(car.HPbar), 1);
}

// The keys are read only on the ground: in the air the steering stays as it was at take-off.
TEST_F(PlayerCar, SteeringHoldsInTheAir) {
    proving_ground::AddRamp(arena(), {}, {6, 2, 6});
    Car_Player& car = AddPlayer(0, {0, 0, -16});
    // The z limit makes sure that the car has left the ramp for good and is not just bouncing on
    // its way up.
    ASSERT_TRUE(RunUntil([&] { return !car.onGround && car.node().Position().z > 5; }, 3));
    const float heading = car.node().Euler().y;
    Hold(Key::Right);
    RunFrames(3);
    EXPECT_FALSE(car.turnRight);
    EXPECT_NEAR(DeltaAngle(heading, car.node().Euler().y), 0, 0.5f);
    // The key has been down since the jump, so it must take effect without a new press.
    EXPECT_TRUE(RunUntil([&] { return car.onGround && car.turnRight; }, 2)) << "it answers once it lands";
}

TEST_F(PlayerCar, FallingOffTheWorldKillsOnceWithNoRevive) {
    Car_Player& car = AddPlayer(0, {0, 0, 78});
    int deaths = 0;
    car.Init([&](Car&) { ++deaths; });
    ASSERT_TRUE(RunUntil([&] { return car.IsDeath; }, 12));
    // Five more frames below the world, in which a second death would be counted.
    RunFrames(5);
    EXPECT_EQ(deaths, 1);
    // Still true, so the death has not used up the revive.
    EXPECT_TRUE(car.ReviveCan);
    EXPECT_EQ(car.HP_CurrentPoints, 0);
}

TEST_F(PlayerCar, AMissingBombOrRamCostsNothing) {
    // Set before the car is added, so that the car is built with the unknown id.
    Progress::cars().GetCarInfo(0)->BombID = 99;
    Car_Player& car = AddParkedPlayer();
    Tap(Key::Space);
    ExpectError("bomb invalid ID");
    ExpectError("Wrong ID 99"); // its icon
    EXPECT_EQ(car.Bomb_Count, 10);
    EXPECT_FALSE(level()._isUsedBomb);

    car.Bomb_Count = 0;
    Tap(Key::Space);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kBombDenied), 1);

    EXPECT_FALSE(Car::CreateRam(*car.Ram_Connector_L, 77, 0, false));
    ExpectError("77");
    // A failed CreateRam must also leave no half-built node under the connector.
    EXPECT_EQ(car.Ram_Connector_L->ChildCount(), 0);
}

TEST_F(PlayerCar, MountsFollowTheSave) {
    const auto plainItem = [](Node& root) { root.Add<Car_Gadget>(); };
    const Gadgets_RamsConfig::Ram& ram = *Gadgets_RamsConfig::Instance().GetRam_ID(1);
    const auto pathOf = [](int id) { return Gadgets_Config::Instance().GetGadgetByID(id)->Path; };
    // Plain nodes with a bare gadget stand in for the real items, so the test depends on the
    // mounting alone and not on what each gadget does.
    for (const std::string& path : {pathOf(2), pathOf(3), pathOf(4), ram.PathLeft, ram.PathRight})
        Templates::Register(path, plainItem);
    Progress::Cars::Car& saved = *Progress::cars().GetCarInfo(1);
    saved.SetGudget(0, 2);
    saved.SetGudget(2, 3);
    saved.SetRam(0, 1);

    Car_Player& car = AddParkedPlayer(1);
    auto& slots = car.Gadgets->Gadgets;
    // Separate Refs to the first two gadgets, to tell afterwards which object lived on: the slots
    // themselves will point at the new one.
    const Ref<Car_Gadget> kept = slots[0].Gadget, swapped = slots[2].Gadget;
    ASSERT_TRUE(kept && swapped && !slots[1].Gadget);
    EXPECT_GT(car.ram_Gadget_R->node().Position().x, car.ram_Gadget_L->node().Position().x);

    // Slot 0 keeps its id and must keep its very object; slot 2 changes and the rams go. Nothing
    // moves until the two ReInit calls read the save.
    saved.SetGudget(2, 4);
    saved.SetRam(0, 0);
    car.Gadgets->ReInit(false);
    car.ReInitRams();
    RunSeconds(0.6f);
    EXPECT_TRUE(swapped && car.ram_Gadget_L) << "they are still folding away";
    RunSeconds(1);
    EXPECT_TRUE(kept && !swapped);
    EXPECT_EQ(slots[2].Gadget_ID, 4);
    // Exactly one child: the old gadget is gone and the new one is not mounted twice.
    EXPECT_EQ(slots[2].Connector->ChildCount(), 1);
    EXPECT_EQ(car.Ram_Connector_L->ChildCount() + car.Ram_Connector_R->ChildCount(), 0);
}

} // namespace
} // namespace gm
