// The weekly missions window of the map: three missions, each with its bar, points, take and skip, and the week's line
// of rewards under the points won so far.

#include "content/kit/ui/kit.h"
#include "content/panels/map/map_panels.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/shop/map_ui_weekly_mission.h"

namespace gm::map_panels {
namespace {

using namespace ui;

constexpr int kMissionRows = 3;
constexpr float kInner = 1040;
constexpr Vec2 kSlot{84, 84};

void AddMissionRow(Node& column, Map_UI_WeeklyMission& panel, int index) {
    const Element row = Row(column, 14).Named(fmt::format("mission_{}", index)).Size(kInner, 92);
    Box(row, box::Well()).Fill().Loose();
    Map_UI_WeeklyMission::Row rules;
    rules.Anim = row.node().GetOrAdd<Animator>();
    const Element text = Column(row, 6, anchor::kLeft, {18, 8, 8, 8}).Width(520);
    rules.Description_Text = Value(text, "", text::Dark(24)).FillWidth().Get<Label>();
    const Element progress = Row(text, 10).FillWidth();
    rules.Progress = Bar(progress, {360, 20}, Role::Go, 0).Level.Get<Picture>();
    rules.Counter_Text = Value(progress, "0", text::Dark(22)).Get<Label>();
    rules.Target_Text = Value(progress, "/0", text::Dark(22)).Get<Label>();
    const Element points = Row(row, 4).Width(120);
    Icon(points, "menu/trophy", 40);
    rules.RewardWeekly_Text = Value(points, "0", text::Gold(28)).Get<Label>();
    rules.TakeReward_Btn = TextButton(row, "TAKE", Role::Go, {150, 64}).Named(fmt::format("MissionTake_{}", index));
    rules.Skip_Btn =
        TextButton(row, "SKIP", Role::Idle, {150, 64}, "menu/clapperboard").Named(fmt::format("MissionSkip_{}", index));
    panel.Rows.push_back(rules);
}

void AddRewardLine(Node& column, Map_UI_WeeklyMission& panel) {
    const Element line = Row(column, 10).Named("week_line").Size(kInner, 110);
    const Element points = Column(line, 4).Width(200);
    panel.PointsCounter = Value(points, "0/0", text::Gold(30)).Get<Label>();
    panel.ProgressWeek = Bar(points, {180, 18}, Role::Selected, 0).Level.Get<Picture>();
    const int steps = static_cast<int>(WeeklyMissionsConfig::instance().RewardsLine.size());
    for (int i = 0; i <= steps; ++i) {
        const bool weekEnd = i == steps;
        const ButtonElement take =
            IconButton(line, weekEnd ? "box/golden" : "box/silver", weekEnd ? Role::Special : Role::Navigate, kSlot)
                .Named(fmt::format("WeekStep_{}", i));
        panel.Slots.push_back({.Take = take.Get<Button>(), .Anim = take.node().GetOrAdd<Animator>()});
    }
}

} // namespace

Map_UI_WeeklyMission& BuildWeeklyMissions(Node& root) {
    const DialogElement dialog = Dialog(root, "WEEKLY MISSIONS", {.Size = {1120, 600}, .Header = Role::Selected});
    auto& panel = root.Add<Map_UI_WeeklyMission>();
    panel.Animator_ = dialog.Animator;
    const Element column = Column(dialog.Body, 10);
    for (int i = 0; i < kMissionRows; ++i)
        AddMissionRow(column, panel, i);
    AddRewardLine(column, panel);
    return panel;
}

} // namespace gm::map_panels
