#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/objects/finish_button.h"
#include "gameplay/services/log_count.h"
#include "lab/driver/fixture_levels.h"
#include "support/level_test.h"

namespace gm {
namespace {

using MissionArrow = LevelTest;

// It looks again every 12th frame, and hides while the car is within five units of what it points at.
TEST_F(MissionArrow, PointsAtTheNearestEnemyAndHidesWhenCloseToIt) {
    FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 10}}, true);
    StartLevel();
    const ArrowToTarget& arrow = *level().ArrowToTargetSystem;
    const Vec3 car = player().node().Position();
    Car_Enemy* nearest = nullptr;
    for (const Vec3 offset : {Vec3{0, 0, 30}, Vec3{12, 0, 0}, Vec3{-40, 0, 0}}) {
        Car_Enemy& enemy = AddEnemy({0, 0, 30});
        enemy.node().SetPosition(car + offset);
        nearest = offset.x == 12 ? &enemy : nearest;
    }
    EXPECT_TRUE(RunUntil([&] { return arrow.Target() == Ref<Node>(nearest->node()); }, 12 / 60.f));
    EXPECT_TRUE(player().Arrow->IsActive());

    for (const auto [distance, isShown] : {std::pair{4.9f, false}, {5.1f, true}}) {
        nearest->node().SetPosition(player().Arrow->Position() + Vec3{distance, 0, 0});
        RunFrames(12);
        EXPECT_EQ(player().Arrow->IsActive(), isShown) << distance;
    }
}

class KillMissionArrow : public LevelTest {
protected:
    void SetUp() override {
        FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 10}}, true);
        StartLevel();
    }
    Car_Enemy& EnemyAt(Vec3 offset) {
        Car_Enemy& enemy = AddEnemy({0, 0, 30});
        enemy.node().SetPosition(player().node().Position() + offset);
        enemy.CanGo = false;
        return enemy;
    }
    static const ArrowToTarget& arrow() { return *level().ArrowToTargetSystem; }

    LogCount _aimedAtEnemies{"Ememy"};
};

// The first enemy of the list is taken even while it is switched off, and then the arrow hides; a live one that comes
// nearer takes its place.
TEST_F(KillMissionArrow, ASwitchedOffFirstTargetHidesTheArrowUntilANearerOneIsFound) {
    Car_Enemy& first = EnemyAt({8, 0, 0});
    Car_Enemy& second = EnemyAt({-20, 0, 0});
    first.node().SetActive(false);
    RunFrames(24);
    EXPECT_EQ(arrow().Target(), Ref<Node>(first.node()));
    EXPECT_FALSE(player().Arrow->IsActiveSelf());

    second.node().SetPosition(player().node().Position() + Vec3{-6, 0, 0});
    RunFrames(12);
    EXPECT_EQ(arrow().Target(), Ref<Node>(second.node()));
    EXPECT_TRUE(player().Arrow->IsActiveSelf());
}

// With every enemy gone the arrow stays as it was, shown and pointing the way it last pointed.
TEST_F(KillMissionArrow, WithNoTargetLeftTheArrowKeepsItsStateAndItsWay) {
    Car_Enemy& enemy = EnemyAt({12, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return arrow().Target() == Ref<Node>(enemy.node()); }, 12 / 60.f));
    RunFrames();
    const Quat pointing = player().Arrow->Rotation();
    Kill(enemy);
    RunFrames(24);
    EXPECT_FALSE(arrow().Target());
    EXPECT_TRUE(player().Arrow->IsActiveSelf());
    EXPECT_GT(std::abs(Dot(player().Arrow->Rotation(), pointing)), 0.9999f);
}

TEST_F(KillMissionArrow, ItsRebuildSaysWhatKindOfMissionItAimsFor) {
    EXPECT_EQ(_aimedAtEnemies.Count(), 1);
}

class ButtonMissionArrow : public LevelTest, public testing::WithParamInterface<bool> {};

// The arrow waits out the mission's time hidden; then it points at the button only when the mission asks for that.
TEST_P(ButtonMissionArrow, WaitsHiddenAndThenPointsAtTheButtonOnlyWhenAskedTo) {
    const bool isAsked = GetParam();
    FlatLevel::SetMissions({{.MissionType = Kind::ButtonToFinish,
                             .TargetCount = 1,
                             .TimeToArrow = 1,
                             .NeedArrowForMissionButtonToButton = isAsked}},
                           true);
    StartLevel([](Node& field) { lab::PlaceObject(field, "finish_button", {20, 20}); });
    player().CanGo = false;
    RunSeconds(0.9f);
    EXPECT_FALSE(player().Arrow->IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_EQ(player().Arrow->IsActiveSelf(), isAsked);
    const Ref<ButtonForMissionGoToFinishAfterButton> button = FindComponent<ButtonForMissionGoToFinishAfterButton>();
    EXPECT_EQ(level().ArrowToTargetSystem->Target(), isAsked ? Ref<Node>(button->node()) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(AskedOrNot, ButtonMissionArrow, testing::Bool());

} // namespace
} // namespace gm
