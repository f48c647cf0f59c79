// A boss is a fight of a minute or more for the player the campaign expects at its stage, not a stage won in the first
// half-minute.

#include "gameplay/game/game.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/autopilot.h"
#include "lab/driver/campaign_outfit.h"
#include "support/game_test.h"

namespace gm::lab {
namespace {

// Pack and Level together name a level, and Stage counts from 0 within it.
struct BossStage {
    int Pack, Level, Stage;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its parameter as
// "1_6:0" and not as raw bytes.
void PrintTo(const BossStage& stage, std::ostream* out) {
    *out << stage.Pack << "_" << stage.Level << ":" << stage.Stage;
}

class BossFightLength : public GameTest, public testing::WithParamInterface<BossStage> {};

TEST_P(BossFightLength, LastsAMinuteOrMoreForTheCampaignsPlayer) {
    const auto [pack, level, stage] = GetParam();
    const std::vector<CampaignStage> stages = CampaignStages();
    const auto reached = std::ranges::find_if(stages, [&](const CampaignStage& each) {
        return each.Pack == pack && each.Level == level && each.Stage == stage;
    });
    // Stops the test before the iterator is dereferenced, should a listed stage be missing from
    // the campaign.
    ASSERT_NE(reached, stages.end());
    PrepareSaveAtStage(*reached);
    // The save is prepared and the level's current stage chosen before the load, so that the level
    // starts from both.
    Progress::levels().GetLevel(pack, level)->StageCurrent = stage;
    Game::LoadLevel(pack, level);
    ASSERT_TRUE(RunUntil([] { return Level_Controller::Instance() != nullptr; }, 10));
    const Autopilot::Outcome outcome = Autopilot(*this).Play(240);
    // Only a won fight has its length judged; a quick defeat fails here, with the autopilot's
    // trouble as the message.
    ASSERT_TRUE(outcome.IsWon) << outcome.Trouble;
    EXPECT_GE(outcome.SecondsOfPlay, 60);
}

std::vector<BossStage> EveryBossStage() {
    std::vector<BossStage> stages;
    // The first pair is spelled out because the element type is deduced from it; the bare braces
    // after it could not give one. Five levels of three stages make 15 cases.
    for (const auto [pack, level] : {std::pair{1, 6}, {1, 18}, {2, 10}, {2, 15}, {2, 20}}) {
        for (int stage = 0; stage < 3; ++stage)
            stages.push_back({pack, level, stage});
    }
    return stages;
}

// Test names may not hold a colon, so stage "1_6:0" is named L1_6_0 here.
INSTANTIATE_TEST_SUITE_P(Campaign, BossFightLength, testing::ValuesIn(EveryBossStage()), [](const auto& info) {
    return fmt::format("L{}_{}_{}", info.param.Pack, info.param.Level, info.param.Stage);
});

} // namespace
} // namespace gm::lab
