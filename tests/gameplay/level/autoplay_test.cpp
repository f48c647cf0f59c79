// Every kind of mission, won as a person would win it, through keys and taps.

#include "gameplay/save/progress_game.h"
#include "lab/driver/autopilot.h"
#include "lab/driver/fixture_levels.h"
#include "support/level_test.h"

namespace gm {
namespace {

class EveryMissionKind : public LevelTest, public testing::WithParamInterface<lab::FixtureLevel> {};

TEST_P(EveryMissionKind, IsWonAndPaysOnce) {
    ASSERT_TRUE(lab::LoadFixtureLevel(GetParam().Name));
    const lab::Autopilot::Outcome outcome = lab::Autopilot(*this).Play(120);
    ASSERT_TRUE(outcome.IsWon) << GetParam().About << ": " << outcome.Trouble;
    EXPECT_TRUE(outcome.HasLeft);
    EXPECT_EQ(outcome.StageAfter, outcome.StageBefore + 1);
    EXPECT_GE(outcome.RubiesEarned, FlatLevel::Config().Stages.front().RewardCurrency);

    const int rubies = Progress::game().Currency;
    RunSeconds(2);
    EXPECT_EQ(Progress::game().Currency, rubies);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EveryMissionKind, testing::ValuesIn(lab::FixtureLevels()),
                         [](const testing::TestParamInfo<lab::FixtureLevel>& info) { return info.param.Name; });

} // namespace
} // namespace gm
