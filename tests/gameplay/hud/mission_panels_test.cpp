#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/hud/mission_shauts.h"
#include "support/level_test.h"

namespace gm {
namespace {

using MissionPanels = LevelTest;

// Each mission has its plate, the authored one copied as needed; the first is up at once, the others as they come.
TEST_F(MissionPanels, EachMissionHasAPlateAndAFullOneCountsNoFurther) {
    FlatLevel::SetMissions({{.MissionType = Kind::Ruby, .TargetCount = 3},
                            {.MissionType = Kind::DestructObject, .TargetCount = 1},
                            {.MissionType = Kind::CheckPoint, .TargetCount = 2}});
    StartLevel();
    const RefList<HUD_Mission_Item>& plates = level().HUD->HUD->Missions->Missions;
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_TRUE(plates[0]->node().IsActive());
    EXPECT_FALSE(plates[1]->node().IsActive());
    EXPECT_EQ(plates[2]->MissionType, Kind::CheckPoint);

    level().Missions->AddMissionCounter(Kind::Ruby, 3);
    level().Missions->AddMissionCounter(Kind::Ruby, 3);
    EXPECT_EQ(plates[0]->CurrentText->Text() + plates[0]->TargetText->Text(), "3/3");
}

// Shown 5 s after it is put on the car, for 5 s, and again every 35 s.
TEST_F(MissionPanels, TheBubbleOnTheCarComesEveryThirtyFiveSeconds) {
    FlatLevel::SetMissions({{.MissionType = Kind::Ruby, .TargetCount = 50}});
    LoadLevel();
    const double start = Time::Now();
    const Animator& bubble = *player().missionShauts->missionShautsAnimator;
    std::vector<int> changes; // in tenths of a second
    for (bool wasShown = false; Time::Now() - start < 46;) {
        RunFrames();
        if (bubble.GetBool("is_ON") != wasShown) {
            wasShown = !wasShown;
            changes.push_back(RoundToInt((Time::Now() - start) * 10));
        }
    }
    EXPECT_THAT(changes, testing::ElementsAre(50, 100, 400, 450));
}

} // namespace
} // namespace gm
