// Every kind of mission, won as a person would win it, through keys and taps.

#include "engine/storage/disk.h"
#include "gameplay/save/progress_game.h"
#include "lab/driver/autopilot.h"
#include "lab/driver/fixture_levels.h"
#include "platform/user_folders.h"
#include "support/level_test.h"

#include <cerrno>

namespace gm {
namespace {

class EveryMissionKind : public LevelTest, public testing::WithParamInterface<lab::FixtureLevel> {};

TEST_P(EveryMissionKind, IsWonAndPaysOnce) {
    ASSERT_TRUE(lab::LoadFixtureLevel(GetParam().Name));
    // A boss is a fight of a minute or more, and a stage has its minions and the way to the finish besides.
    const lab::Autopilot::Outcome outcome = lab::Autopilot(*this).Play(240);
    ASSERT_TRUE(outcome.IsWon) << GetParam().About << ": " << outcome.Trouble;
    EXPECT_TRUE(outcome.HasLeft);
    EXPECT_EQ(outcome.StageAfter, outcome.StageBefore + 1);
    EXPECT_GE(outcome.RubiesEarned, FlatLevel::Config().Stages.front().RewardCurrency);

    const int rubies = Progress::game().Currency;
    RunSeconds(2);
    EXPECT_EQ(Progress::game().Currency, rubies);
}

EngineOptions SavingTo(const std::string& folder) {
    EngineOptions options = RepeatableOptions();
    options.DataFolder = folder;
    return options;
}

class OnAFullDisk : private TemporaryFolder, public LevelTest {
protected:
    OnAFullDisk() : LevelTest(SavingTo(Path())) {}
    ~OnAFullDisk() override { Disk::RefuseWrites(0); }
};

TEST_F(OnAFullDisk, AWonStageTellsThatNoRubiesReachedTheSave) {
    ASSERT_TRUE(lab::LoadFixtureLevel(lab::FixtureLevels().front().Name));
    Disk::RefuseWrites(ENOSPC);
    const int before = Progress::game().Currency;
    // A boss is a fight of a minute or more, and a stage has its minions and the way to the finish besides.
    const lab::Autopilot::Outcome outcome = lab::Autopilot(*this).Play(240);
    ASSERT_TRUE(outcome.IsWon) << outcome.Trouble;
    EXPECT_GT(Progress::game().Currency, before) << "the game goes on from memory";
    EXPECT_EQ(outcome.RubiesEarned, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EveryMissionKind, testing::ValuesIn(lab::FixtureLevels()),
                         [](const testing::TestParamInfo<lab::FixtureLevel>& info) { return info.param.Name; });

} // namespace
} // namespace gm
