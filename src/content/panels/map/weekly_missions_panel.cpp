// The weekly missions window of the map: the week's line of rewards over its points bar, with the time left in the
// week, and under it three missions, each with its bar, its points and what can be done with it now.

#include "content/kit/ui/kit.h"
#include "content/panels/map/map_panels.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/weekly_missions/weekly_mission_row.h"
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"

namespace gm::map_panels {
namespace {

using namespace ui;

constexpr int kMissionRows = 3;
constexpr float kInner = 1080;
constexpr float kLineWidth = 780;
constexpr Vec2 kSlot{92, 84};
constexpr Vec2 kRowButton{170, 64};

void AddMissionText(const Element& row, Map_UI_WeeklyMission_Mission& mission) {
    const Element text = Column(row, 6, anchor::kLeft, {18, 8, 8, 8}).Width(540);
    mission.Description_Text = Value(text, "", text::Dark(24), anchor::kLeft).Width(500).Get<Label>();
    const Element progress = Row(text, 10).FillWidth();
    mission.ProgressBar = Bar(progress, {360, 20}, Role::Go, 0).Level.Get<Picture>();
    const Element count = Row(progress, 0);
    mission.Counter_Text = Value(count, "0", text::Dark(22)).Get<Label>();
    mission.Target_Text = Value(count, "/0", text::Dark(22)).Get<Label>();
    const Element points = Row(row, 4).Width(120);
    Icon(points, "menu/trophy", 40);
    mission.RewardWeekly_Text = Value(points, "0", text::Gold(28)).Get<Label>();
}

// One mission's buttons share a place: go and skip while it is played, take once complete, a countdown once taken.
// Go keeps its place when a mission has nowhere to go, so that every row's skip stands in the same column.
void AddMissionActions(const Element& row, Map_UI_WeeklyMission_Mission& mission, int index) {
    const Element actions = Group(row, "actions").Size(370, 80);
    const Element playing = Row(actions, 12);
    const Element goPlace = Group(playing, "go").Size(kRowButton.x, kRowButton.y);
    mission.Goto_Btn =
        TextButton(goPlace, "GO", Role::Navigate, kRowButton).Named(fmt::format("MissionGoTo_{}", index));
    // A skip is paid for with a video, and videos are yellow.
    mission.Skip_Btn = TextButton(playing, "SKIP", Role::Selected, kRowButton, "menu/clapperboard")
                           .Named(fmt::format("MissionSkip_{}", index));
    const ButtonElement vipSkip = TextButton(playing, "SKIP", Role::Special, kRowButton);
    Tag(vipSkip.Face, "VIP", Role::Special, 16).Astride(anchor::kTopRight, -10, -4);
    mission.SkipVIP_Btn = vipSkip.Named(fmt::format("MissionSkipVip_{}", index));
    mission.TakeReward_Btn = TextButton(actions, "TAKE", Role::Go, {220, 70})
                                 .Named(fmt::format("MissionTake_{}", index))
                                 .Sounding(sounds::kRewardTake)
                                 .PunchedBy(row, map_anim::kIsComplete);
    const Element waiting = Row(actions, 8).Named("reload").ShownIn(row, shop_anim::kMissionCompletedTimer);
    Icon(waiting, "glyph/check-circle", 40, text::Colored(0, color::kLime));
    mission.TimerToReload_Text = Value(waiting, "", text::Dark(21)).Width(270).Get<Label>();
}

// In play, complete, taken for a moment, then waiting for the next mission until a new one comes in. A row that
// shows a mission already taken jumps straight to the wait.
void AddMissionStates(Animator& animator) {
    constexpr std::string_view kPlaying = "dailyMission_PLAYING", kComplete = "dailyMission_COMPLETE",
                               kTaken = "dailyMission_TAKEN", kWaiting = shop_anim::kMissionCompletedTimer;
    animator.AddState(std::string(kPlaying));
    animator.AddState(std::string(kComplete));
    animator.AddState(std::string(kTaken));
    AddJumpState(animator, std::string(kWaiting));
    animator.AddTransition(kPlaying, kComplete).When(map_anim::kIsComplete);
    animator.AddTransition(kComplete, kPlaying).When(map_anim::kIsComplete, false);
    animator.AddTransition(kComplete, kTaken).When(map_anim::kIsTaken);
    animator.AddTransition(kTaken, kWaiting).When(map_anim::kIsTaken, false);
    animator.AddTransition(kWaiting, kPlaying).When(map_anim::kIsComplete, false);
}

void AddMissionRow(Node& column, Map_UI_WeeklyMission& panel, int index) {
    const Element row = Row(column, 14).Named(fmt::format("mission_{}", index)).Size(kInner, 96);
    auto& mission = row.Add<Map_UI_WeeklyMission_Mission>();
    mission.StateAnimator = row.node().GetOrAdd<Animator>();
    AddMissionStates(*mission.StateAnimator);
    // A new mission swaps in, and one whose reward is taken swells for that moment.
    Box(row, box::Well()).Fill().Loose().CuedBy(row, map_anim::kIsSwap).PunchedBy(row, map_anim::kIsTaken);
    AddMissionText(row, mission);
    AddMissionActions(row, mission, index);
    panel.Missions.push_back(mission);
}

// A step of the line: its reward, lit once its points are reached and ticked once taken, over its threshold.
void AddRewardSlot(const Element& slots, Map_UI_WeeklyMission_TopRewards& bar, int index, bool weekEnd) {
    const Element column = Column(slots, 2).Named(fmt::format("WeekStep_{}", index));
    auto& slot = column.Add<Map_UI_WeeklyMission_Reward>();
    slot.StateAnimator = column.node().GetOrAdd<Animator>();
    const ButtonElement take = BlankButton(column, weekEnd ? Role::Special : Role::Navigate, kSlot);
    slot.btnTakeReward = take;
    Sunburst(take.Face, 120)
        .Loose()
        .Moving(Idle::Spin, 0.4f)
        .ShownBy(column, map_anim::kIsActive)
        .HiddenBy(column, map_anim::kIsTaken);
    slot.Ico = Icon(take.Content, "box/silver", 64).Get<Picture>();
    slot.countReward = Value(take.Face, "", text::White(20)).At(anchor::kBottomRight, -6, 4).Get<Label>();
    Icon(take.Face, "glyph/check-circle", 48, text::Colored(0, color::kLime))
        .ShownBy(column, map_anim::kIsTaken, Entrance::Slam);
    // A taken step's button sinks in: the step just taken on the way, one taken before the window opened at once.
    Animator& animator = *slot.StateAnimator;
    animator.AddState("weeklyMission_reward_WAITING");
    animator.AddState("weeklyMission_reward_TAKEN").Scale(take.node(), {{0, 1}, {0.25f, 0.9f, Ease::Out}}).KeepPose();
    animator.AddTransition("weeklyMission_reward_WAITING", "weeklyMission_reward_TAKEN").When(map_anim::kIsTaken);
    animator.AddTransition("weeklyMission_reward_TAKEN", "weeklyMission_reward_WAITING")
        .When(map_anim::kIsTaken, false);
    slot.PointsToReward = Value(column, "0", text::Dark(20)).Get<Label>();
    bar.Rewards.push_back(slot);
}

void AddRewardLine(Node& column, Map_UI_WeeklyMission& panel) {
    const Element line = Row(column, 18).Named("week_line").Size(kInner, 136);
    auto& bar = line.Add<Map_UI_WeeklyMission_TopRewards>();
    const Element points = Column(line, 4).Width(250);
    const Element total = Row(points, 2);
    Icon(total, "menu/trophy", 44);
    bar.PointsCounter = Value(total, "0", text::Gold(34)).Get<Label>();
    bar.PointsTarget = Value(total, "/0", text::Dark(26)).Get<Label>();
    bar.ProgressWeek = Bar(points, {220, 16}, Role::Selected, 0).Level.Get<Picture>();
    const Element ends = Row(points, 6);
    Icon(ends, "glyph/timer", 26, text::Dark(0));
    bar.TimeToEndWeek = Value(ends, "", text::Dark(21)).Get<Label>();

    const int steps = static_cast<int>(WeeklyMissionsConfig::instance().RewardsLine.size());
    const Element track = Column(line, 4).Width(kLineWidth);
    const Element slots = Row(track, 0).FillWidth();
    for (int i = 0; i <= steps; ++i) {
        AddRewardSlot(slots, bar, i, i == steps);
        if (i < steps)
            Spacer(slots);
    }
    const Element segments = Row(track, 4).FillWidth();
    const float segment = (kLineWidth - 4.f * float(steps)) / float(steps + 1);
    for (int i = 0; i <= steps; ++i)
        bar.progressFillRewards.push_back(Bar(segments, {segment, 14}, Role::Selected, 0).Level.Get<Picture>());
    panel.WeeklyMission_TopRewards = bar;
}

// In place of the line once the week-end reward is taken, until the next week.
void AddNextWeek(Node& column, Map_UI_WeeklyMission& panel) {
    const Element next = Row(column, 12).Named("next_week").Size(kInner, 136).Hidden();
    Icon(next, "glyph/timer", 56, text::Dark(0));
    Text(next, "NEW MISSIONS IN", text::Dark(30)).Width(420);
    panel.NextMissionIn_Timer = Value(next, "", text::Gold(40)).Get<Label>();
    panel.NextMissionIn_Obj = next;
}

} // namespace

Map_UI_WeeklyMission& BuildWeeklyMissions(Node& root) {
    const DialogElement dialog =
        Dialog(root, "WEEKLY MISSIONS", {.Size = {1160, 640}, .Header = Role::Selected, .UnderTopPane = true});
    auto& panel = root.Add<Map_UI_WeeklyMission>();
    panel.ShowAnimator = dialog.Animator;
    BareButton(dialog.Shade, {1280, 720}).Fill().Named("shade").Calling(panel, &Map_UI_WeeklyMission::HideForShade);
    const Element column = Column(dialog.Body, 8);
    AddRewardLine(column, panel);
    AddNextWeek(column, panel);
    for (int i = 0; i < kMissionRows; ++i)
        AddMissionRow(column, panel, i);
    return panel;
}

} // namespace gm::map_panels
