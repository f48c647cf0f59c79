// What a level's objects leave in the save once the reward is taken, and the hazards the car meets.

#include "content/sounds/sound_paths.h"
#include "content/templates/cars/car_chassis.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sound/sound.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/progress_bonus.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/collectible_object_place.h"
#include "gameplay/level/objects/dead_trigger.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/level/objects/secret_place.h"
#include "gameplay/level/revive_level.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/fixture_levels.h"
#include "lab/driver/player.h"
#include "support/house_video.h"
#include "support/level_test.h"

namespace gm {
namespace {

constexpr float kResultsSeconds = 20;
constexpr Vec2 kYard{-20, 20};
constexpr Vec2 kPool{14, 10};
constexpr Vec2 kSpot{8, 12};

class LevelObjects : public LevelTest {
protected:
    void SetUp() override {
        FlatLevel::SetMissions({{.MissionType = Kind::Ruby, .TargetCount = 1}}, true);
        Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = true;
    }
    void StartWith(Builder furnish) {
        StartLevel(std::move(furnish));
        player().CanGo = false;
    }
    static void DriveTo(Vec2 point) {
        player().Body_RB->SetVelocity(Vec3::Zero);
        player().node().SetPosition(Vec3{point.x, kCarRideHeight, point.y});
    }
    // Wins the stage and takes its reward.
    void Win() {
        level().Missions->AddMissionCounter(Kind::Ruby, 1);
        person.Tap("TakeReward_But", kResultsSeconds);
        ASSERT_TRUE(RunUntil([] { return !Level_Controller::Instance(); }));
        // The reward leads to the map; the next run's level is asked for once it is there.
        ASSERT_TRUE(RunUntilScene("map_v2"));
    }

    Player person{*this};
};

TEST_F(LevelObjects, AFoundSecretPlaceIsSavedAndLockedOnTheNextRun) {
    const auto yard = [](Node& field) { lab::PlaceObject(field, "secret_place", kYard); };
    StartWith(yard);
    DriveTo(kYard);
    ASSERT_TRUE(RunUntil([] { return level().SecretPlaceOpen; }, 2));
    Win();
    EXPECT_TRUE(Progress::levels().GetLevel(FlatLevel::kPack, FlatLevel::kLevel)->IsSecretComplete);

    StartWith(yard);
    const auto& secret = *FindComponent<SecretPlace_Controller>();
    EXPECT_EQ(secret.EnterLocks_Obj.front()->Layer(), Layers::kWall);
    EXPECT_FALSE(secret.Content_Obj->IsActiveSelf());
}

// The yard is fenced at its sides: a car from the north drives straight in, and one from the east goes round to the
// open north side or the hedge on the south, never through a fence.
TEST_F(LevelObjects, TheSecretYardIsDrivenIntoByItsEndsOnly) {
    StartWith([](Node& field) { lab::PlaceObject(field, "secret_place", kYard); });
    const Vec3 yard{kYard.x, 0, kYard.y};
    constexpr float kEnd = 5; // half the yard's side, north and south of its middle
    for (const Vec3 from : {Vec3{0, 0, 14}, Vec3{0, 0, -14}, Vec3{14, 0, 0}}) {
        NavPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(yard + from, yard, path));
        EXPECT_TRUE(path.IsComplete) << "from " << from.x << ", " << from.z;
        const bool comesByAnEnd = std::ranges::any_of(path.Corners, [&](Vec3 corner) {
            return std::abs(corner.z - yard.z) > kEnd - 0.5f && std::abs(corner.x - yard.x) < kEnd;
        });
        EXPECT_TRUE(comesByAnEnd) << "from " << from.x << ", " << from.z;
    }
}

TEST_F(LevelObjects, ARocketPartTakenOnTheLevelIsFoundOnceTheRewardIsTaken) {
    Progress::Game::RocketPart* part = Progress::game().GetRocketPart(2);
    ASSERT_TRUE(part);
    part->IsFound = false;
    FlatLevel::Config().RocketPartID = 2;
    StartWith([](Node& field) { lab::PlaceObject(field, "rocket_part", kSpot); });
    DriveTo(kSpot);
    ASSERT_TRUE(RunUntil([] { return level().RocketPartOnLevel_Collect_ID == 2; }, 2));
    EXPECT_FALSE(part->IsFound);
    Win();
    EXPECT_TRUE(Progress::game().GetRocketPart(2)->IsFound);
}

TEST_F(LevelObjects, TheMapsGiftBoxReachesTheQueueOnce) {
    const int boxes = Progress::game().GiftBoxes.Count();
    ASSERT_TRUE(lab::LoadFixtureLevel("box"));
    ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 15));
    player().CanGo = false;
    EXPECT_EQ(Sound::TimesPlayed(sounds::kPickupGiftBox), 0);
    DriveTo({-6, 20});
    ASSERT_TRUE(RunUntil([] { return level().HasEnded(); }, 3));
    EXPECT_EQ(Sound::TimesPlayed(sounds::kPickupGiftBox), 1) << "heard as it is taken";
    person.Tap("TakeReward_But", kResultsSeconds);
    ASSERT_TRUE(RunUntil([] { return !Level_Controller::Instance(); }));
    EXPECT_EQ(Progress::game().GiftBoxes.Count(), boxes + 1);
    EXPECT_FALSE(Progress::levels().BoxOnLevel_Active);
}

TEST_F(LevelObjects, AKillZoneOffersTheReviveAndBringsTheCarBackBesideIt) {
    StartWith([](Node& field) { lab::PlaceObject(field, "kill_zone", kPool); });
    DriveTo(kPool);
    ASSERT_TRUE(RunUntil([] { return level().Revive->ReviveProcess; }, 2));
    person.Tap("WatchAD_But");
    WatchVideo(*this);
    ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 3));
    const Vec3 back = FindComponent<DeadTrigger>()->PointPosPlayerAfterRevive->Position();
    EXPECT_TRUE(IsNear(player().node().Position().WithY(0), back.WithY(0), 0.5f));
    const Vec3 toPool = Vec3{kPool.x, 0, kPool.y} - back.WithY(0);
    EXPECT_LT(Dot(player().node().Forward().WithY(0), toPool), 0) << "it came back facing the pool";
    EXPECT_FALSE(player().IsDeath);
}

TEST_F(LevelObjects, ABoosterComesBackOnItsPadAndCanBeTakenAgain) {
    StartWith([](Node& field) { lab::PlaceObject(field, "collectible", kSpot, R"({"type": "Turbo", "respawn": 2})"); });
    const Ref<CollectibleObject> booster = FindComponent<CollectibleObject>();
    for (int time = 0; time < 2; ++time) {
        player().Turbo_CurrentPercent = 0;
        DriveTo(kSpot);
        ASSERT_TRUE(RunUntil([&] { return !booster->node().IsActive(); }, 1)) << "taking it, time " << time;
        EXPECT_GT(player().Turbo_CurrentPercent, 0);
        DriveTo(kPool);
        EXPECT_TRUE(RunUntil([&] { return booster->node().IsActive(); }, 3)) << "it did not come back";
    }
}

// A heart or a turbo placed with no count used to give one hit point or one percent: nothing a player could notice.
TEST_F(LevelObjects, ABoosterPlacedWithNoCountGivesWhatAPlayerNotices) {
    StartWith([](Node& field) {
        lab::PlaceObject(field, "collectible", kSpot, R"({"type": "HP"})");
        lab::PlaceObject(field, "collectible", kYard, R"({"type": "Turbo"})");
    });
    player().HP_StartPoints = 400;
    player().HP_CurrentPoints = 100;
    player().Turbo_CurrentPercent = 0;
    DriveTo(kSpot);
    RunSeconds(0.5f);
    EXPECT_GE(player().HP_CurrentPoints, 150) << "the heart";
    DriveTo(kYard);
    RunSeconds(0.5f);
    EXPECT_GE(player().Turbo_CurrentPercent, 20) << "the turbo";
}

// A car already standing on the heliport when the drive to the finish begins used to wait there for good.
TEST_F(LevelObjects, ACarWaitingOnTheHeliportIsPickedUpWhenTheFinishOpens) {
    FlatLevel::SetMissions({{.MissionType = Kind::ButtonToFinish, .TargetCount = 1},
                            {.MissionType = Kind::EmemyKilled, .TargetCount = 1},
                            {.MissionType = Kind::SubMission_GoToHelicopter, .TargetCount = 1}});
    StartWith([](Node& field) { lab::PlaceObject(field, "heliport", kSpot); });
    DriveTo(kSpot);
    RunSeconds(1);
    // The button pressed with no enemy about: the kill mission is done at once, and the flight is all that is left.
    level().Missions->AddMissionCounter(Kind::ButtonToFinish, 1);
    ASSERT_TRUE(RunUntil([] { return level().Missions->IsActive(Kind::SubMission_GoToHelicopter); }, 15));
    EXPECT_TRUE(RunUntil([] { return player().Body_RB->IsKinematic(); }, 5)) << "the copter never came for the car";
}

// Set to play its end where it lies, a booster on a pad used to come back unseen.
TEST_F(LevelObjects, ABoosterThatPlaysItsEndComesBackOnItsPadToBeSeen) {
    StartWith([](Node& field) { lab::PlaceObject(field, "collectible", kSpot, R"({"type": "HP", "respawn": 2})"); });
    const Ref<CollectibleObject> booster = FindComponent<CollectibleObject>();
    booster->WithoutPlace = true;
    DriveTo(kSpot);
    ASSERT_TRUE(RunUntil([&] { return !booster->node().IsActive(); }, 2));
    DriveTo(kPool);
    ASSERT_TRUE(RunUntil([&] { return booster->node().IsActive(); }, 3));
    EXPECT_TRUE(booster->Art_Obj->IsActive());
    EXPECT_FALSE(booster->Effect_Obj->IsActiveSelf());
}

// Its lamps light one a second while the booster is away; it comes back with the last.
TEST_F(LevelObjects, APadWithLampsCountsTheWaitOnThemAndBringsItsBoosterBack) {
    StartWith([](Node& field) {
        lab::PlaceObject(field, "collectible", kSpot, R"({"type": "Bomb", "respawn": 4, "segments": 4})");
    });
    const auto& lamps = *FindComponent<ProgressBonusVer1>();
    const auto lit = [&] {
        return std::ranges::count_if(lamps.ProgressObjs, [&](const Ref<Node>& lamp) {
            return lamp->Child(0).Get<MeshRenderer>()->SharedMaterial() == lamps.MaterialActiveProgress;
        });
    };
    const Ref<Node> booster = FindComponent<CollectibleObjectVer2>()->node();
    EXPECT_EQ(lit(), 4) << "a full pad shows every lamp";
    const int bombs = player().Bomb_Count;
    DriveTo(kSpot);
    ASSERT_TRUE(RunUntil([&] { return !booster->IsActive(); }, 1));
    EXPECT_GT(player().Bomb_Count, bombs);
    DriveTo(kPool);
    RunSeconds(1.5f);
    EXPECT_EQ(lit(), 2);
    EXPECT_FALSE(booster->IsActive());
    EXPECT_TRUE(RunUntil([&] { return booster->IsActive(); }, 3)) << "it did not come back";
    EXPECT_EQ(lit(), 4);
}

// Fifty hit points take five hits of ten to wear down; the board breaks only at the hit that would go below none.
TEST_F(LevelObjects, ATargetBoardWornDownToNothingStandsUntilTheNextHit) {
    StartWith([](Node& field) { lab::PlaceObject(field, "sliding_target", kSpot, R"({"hp": 50, "speed": 0})"); });
    MoveRightleftObj& board = *FindComponent<MoveRightleftObj>();
    for (int hit = 0; hit < 5; ++hit)
        board.GetDmg(10);
    EXPECT_EQ(board.CountHP(), 0);
    EXPECT_FALSE(board.IsDeath());
    board.GetDmg(10);
    EXPECT_TRUE(board.IsDeath());
    EXPECT_TRUE(RunUntil([&] { return !board.node().IsActive(); }, 10.5f)) << "its wreck goes after 10 s";
}

TEST_F(LevelObjects, ACrateRammedAtSpeedBurstsAndCountsAndItsPiecesClearAway) {
    StartWith([](Node& field) { lab::PlaceObject(field, "prop", {0, 14}); });
    const RefList<Node> pieces = FindComponent<DestructObject>()->Parts;
    player().CanGo = true;
    EXPECT_TRUE(RunUntil([] { return level()._count_DestructedObjs == 1; }, 4)) << "the car drove through it whole";
    RunSeconds(6);
    EXPECT_THAT(pieces, testing::Each(testing::Eq(nullptr))) << "what flew off lingers in the level";
}

} // namespace
} // namespace gm
