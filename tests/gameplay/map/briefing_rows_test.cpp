// The briefing's mission rows open in their own looks, and change on the way when a mission turns done while they show.

#include "engine/animation/animator.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/map_ui.h"

namespace gm {
namespace {

using BriefingRows = MapTest;

Node& Frame(const Map_UI_Brieffing_Mission& row) {
    return row.node().Child(1); // over the well, the first thing in the row
}

TEST_F(BriefingRows, DoneMissionsShowTheirCheckAndTheStagesOwnIsFramed) {
    record(1, 1).StageCurrent = 1;
    OpenMap();
    map().OnLevelPress(1, 1);
    RunSeconds(1);
    const RefList<Map_UI_Brieffing_Mission>& rows = ui().Brieffing->Missions;
    ASSERT_GE(rows.size(), 2u);
    const Map_UI_Brieffing_Mission& done = *rows[0];
    const Map_UI_Brieffing_Mission& active = *rows[1];
    EXPECT_TRUE(done.StateAnimator->IsIn(AnimId("mission_itm_STOCKED")));
    EXPECT_TRUE(active.StateAnimator->IsIn(AnimId("mission_itm_ACTIVE")));
    EXPECT_FALSE(Frame(done).IsActive());
    EXPECT_TRUE(Frame(active).IsActive());

    rows[1]->ToCompleate();
    RunFrames(2);
    EXPECT_TRUE(active.StateAnimator->IsIn(AnimId("to_stocked"))) << "a mission done while it shows changes on the way";
    RunSeconds(0.5f);
    EXPECT_TRUE(active.StateAnimator->IsIn(AnimId("mission_itm_STOCKED")));
    EXPECT_FALSE(Frame(active).IsActive());
}

} // namespace
} // namespace gm
