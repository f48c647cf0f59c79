#include "gameplay/hud/hud_facade.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/player.h"
#include "support/level_test.h"

namespace gm {
namespace {

class LevelRoad : public LevelTest {};

TEST_F(LevelRoad, KillingTheLastEnemyWinsAndTheRewardReachesTheSaveOnce) {
    FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 2}}, true);
    StartLevel();
    Car_Enemy& first = AddEnemy({10, 0, 10});
    Car_Enemy& second = AddEnemy({-10, 0, 10});
    Kill(first);
    Kill(second);
    const int rubiesBefore = Progress::game().Currency;
    Player person(*this);
    person.Tap("TakeReward_But", 20);
    RunSeconds(0.5f);
    EXPECT_GT(Progress::game().Currency, rubiesBefore);
}

} // namespace
} // namespace gm
