#include "engine/ui/label.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_missions.h"
#include "support/level_test.h"

namespace gm {
namespace {

using Missions = LevelTest;

// Until the panel has brought a mission up, nothing counts for it; past its target a count still adds in full.
TEST_F(Missions, OnlyAMissionBroughtUpCountsAndItsLastCountAddsInFull) {
    FlatLevel::SetMissions(
        {{.MissionType = Kind::Ruby, .TargetCount = 12}, {.MissionType = Kind::DestructObject, .TargetCount = 1}});
    StartLevel();
    level().Missions->AddMissionCounter(Kind::DestructObject, 1);
    EXPECT_EQ(mission(Kind::DestructObject).Counter, 0);
    level().Missions->AddMissionCounter(Kind::Ruby, 9);
    level().Missions->AddMissionCounter(Kind::Ruby, 5);
    EXPECT_EQ(mission(Kind::Ruby).Counter, 14);
    EXPECT_TRUE(mission(Kind::Ruby).IsCompleted);
    EXPECT_FALSE(mission(Kind::Ruby).IsActive);
}

// While a finite generation runs the kill mission cannot be done; the other mission's end stops it, and the kill
// mission then asks for the enemies that are left, or is done at once when none are.
TEST_F(Missions, EndingTheOtherMissionOfAFiniteStageLeavesTheKillsToTheEnemiesAlive) {
    for (const int alive : {3, 0}) {
        SCOPED_TRACE(alive);
        FlatLevel::SetMissions({{.MissionType = Kind::DestructObject, .TargetCount = 1},
                                {.MissionType = Kind::EmemyKilled, .TargetCount = 5}});
        StartLevel();
        for (int i = 0; i < alive; ++i)
            AddEnemy({10.f * i - 10, 0, 30});
        EXPECT_EQ(mission(Kind::EmemyKilled).TargetCount, 999);
        int completions = 0;
        level().Missions->OnCompleteCurrentMission.Add([&completions] { ++completions; });

        level().Missions->AddMissionCounter(Kind::DestructObject, 1);
        EXPECT_TRUE(enemies().StopALLgeneration);
        const Missions_Level::Mission& kills = mission(Kind::EmemyKilled);
        EXPECT_EQ(kills.TargetCount, alive);
        EXPECT_EQ(kills.IsCompleted, alive == 0);
        EXPECT_EQ(level().HasEnded(), alive == 0);
        EXPECT_EQ(completions, alive == 0 ? 2 : 1);
        if (alive > 0) {
            const HUD_Mission_Item& item = *level().HUD->HUD->Missions->GetHUD_MissionByType(Kind::EmemyKilled);
            EXPECT_EQ(item.CurrentText->Text() + item.TargetText->Text(), "0/3");
            EXPECT_TRUE(kills.IsActive);
        }
    }
}

} // namespace
} // namespace gm
