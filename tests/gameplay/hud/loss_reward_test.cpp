// What a lost stage pays: a share of the stage's reward, reckoned in single precision and cut, plus one ruby.

#include "gameplay/config/levels_config.h"
#include "gameplay/hud/results/level_reward.h"

namespace gm {
namespace {

struct LossCase {
    int Percent;
    int StageReward;
    int Paid;
};

TEST(LossReward, PaysTheTruncatedShareAndOneRuby) {
    int& percent = LevelsConfig::Instance().LooseGame_RewardPercent;
    const int configured = percent;
    const LossCase cases[] = {
        {20, 100, 21},
        {20, 4, 1},     // a fifth of 4 rounds down to nothing
        {13, 900, 117}, // 0.13 is a shade under in single precision, so 117 is cut to 116
        {20, 0, 1},
    };
    for (const LossCase& loss : cases) {
        percent = loss.Percent;
        EXPECT_EQ(LevelReward::AfterLoss(loss.StageReward), loss.Paid) << loss.Percent << "% of " << loss.StageReward;
    }
    percent = configured;
}

} // namespace
} // namespace gm
