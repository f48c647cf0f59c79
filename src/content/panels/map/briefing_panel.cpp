// The briefing of a level, beside the planet, with the locked panel in its body.

#include "content/kit/ui/kit.h"
#include "content/panels/map/map_panels.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/briefing/map_ui_brieffing_locked_panel.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/map/map_anim.h"

namespace gm::map_panels {
namespace {

using namespace ui;

constexpr Vec2 kWindow{396, 640};
constexpr float kInner = 356;       // the body's width
constexpr float kCloseInset = 40;   // from the window's right edge to the close button's middle
constexpr float kHeaderMiddle = 42; // below the window's top
constexpr float kRowHeight = 58;    // room for the small name over two lines of description
constexpr const char* kResourceIcons[Map_UI_Brieffing_LockedPanel::kResourceKinds] = {
    "resource/alloy", "resource/chems", "resource/electronics", "resource/energycell", "resource/ruby"};

Element DoneMark(Node& row) {
    return Icon(row, "glyph/check-circle", 30, text::Dark(0, ColorsOf(Role::Go).Bottom))
        .Astride(anchor::kTopLeft, 6, -6);
}

// A check that appears when the row's "is_COMPLETE" is set.
void AddDoneMark(Node& row) {
    DoneMark(row).ShownBy(row, map_anim::kIsComplete, Entrance::Pop);
}

// The row's looks: plain, the stage's own mission framed in yellow, a mission done with its check. The briefing
// jumps to the look a mission has as it opens; a mission that turns active or done while it shows changes on the way.
void AnimateMissionRow(Animator& animator, Node& frame, Node& check) {
    animator.AddState("mission_itm_IDLE");
    animator.AddState("mission_itm_ACTIVE").Show(frame).KeepPose();
    animator.AddState("mission_itm_STOCKED").Show(check).KeepPose();
    animator.AddState("to_active").Show(frame).Scale(frame, {{0, 1.08f}, {0.25f, 1, Ease::Out}});
    animator.AddState("to_stocked")
        .Switch(frame, {{0, true}, {0.2f, false}})
        .Show(check)
        .Scale(check, {{0, 2.2f}, {0.2f, 1, Ease::Overshoot}});
    animator.AddTransition("mission_itm_IDLE", "to_active")
        .When(map_anim::kIsActive)
        .When(map_anim::kIsComplete, false);
    animator.AddTransition("to_active", "mission_itm_ACTIVE").AtEnd();
    animator.AddTransition("mission_itm_IDLE", "to_stocked").When(map_anim::kIsComplete);
    animator.AddTransition("mission_itm_ACTIVE", "to_stocked").When(map_anim::kIsComplete);
    animator.AddTransition("to_stocked", "mission_itm_STOCKED").AtEnd();
}

void BuildMissionRow(Node& node) {
    const Element row = Element(node).Size(kInner, kRowHeight);
    auto& rules = row.Add<Map_UI_Brieffing_Mission>();
    row.PunchedBy(row, map_anim::kIsRelocate); // a mission that moves up the list
    Box(row, box::Well()).Fill();
    BoxStyle style = box::Flat(Color::Clear, 14);
    style.Border = color::kYellow;
    style.BorderWidth = 4;
    const Element frame = Box(row, style).Fill(-2);
    rules.Ico = Icon(row, "item/star", 44).At(anchor::kLeft, 8, 0);
    const Element words = Column(row, 0, anchor::kLeft).Width(206).At(anchor::kLeft, 58, 0);
    rules.Caption_Text = Value(words, "", text::Dark(14, color::kMuted), anchor::kLeft).FillWidth();
    // Two lines at most: a longer text shrinks.
    const Element description = Paragraph(words, "", 206, text::Dark(17)).FillWidth().Height(38);
    description.Get<Label>().Align = anchor::kLeft;
    rules.Description_Text = description;
    const ItemElement reward = Amount(row, "resource/ruby", "0", text::Dark(20));
    reward.At(anchor::kRight, -12, 0);
    rules.RubyReward_Text = reward.Value;
    rules.Star_Obj = Icon(row, "item/star", 26).At(anchor::kTopRight, 4, 8);
    // Astride the row's top on the right, where the star of a mission to win would be: on the left it hid the caption.
    rules.bonusMission_placeholderGO = Tag(row, "BONUS", Role::Special, 15).Astride(anchor::kTopRight, -40, 0).Hidden();
    const Element check = DoneMark(row).Hidden();
    frame.Hidden();
    auto& animator = row.node().GetOrAdd<Animator>();
    AnimateMissionRow(animator, frame.node(), check.node());
    rules.StateAnimator = animator;
}

void BuildStar(Node& node) {
    const Element star = Element(node).Size(62, 62);
    auto& rules = star.Add<Map_UI_Brieffing_TopStars_Star>();
    auto& animator = star.node().GetOrAdd<Animator>();
    AddJumpState(animator, "vexol_brieffing_starItm_completed");
    rules.StateAnimator = animator;
    Icon(star, "shape/star", 54, text::Dark(0, color::kMuted)).HiddenBy(star, map_anim::kIsOn, Entrance::Cut);
    Icon(star, "item/star", 62).ShownBy(star, map_anim::kIsOn, Entrance::Slam);
}

Map_UI_Brieffing_BoxOnMap& BuildGiftBoxRow(Node& list) {
    const Element row = Row(list, 10).Named("gift_box").Size(kInner, 64);
    Box(row, box::Well()).Fill().Loose();
    auto& rules = row.Add<Map_UI_Brieffing_BoxOnMap>();
    rules.Ico = Icon(row, "box/golden", 52);
    rules.Timer_Text = Value(row, "", text::Dark(22)).Width(120);
    const ItemElement reward = Amount(row, "resource/ruby", "0", text::Dark(22));
    rules.RubyReward_Text = reward.Value;
    rules.bonusMission_placeholderGO = Tag(row, "BONUS", Role::Special, 15).Hidden();
    row.node().SetActive(false);
    return rules;
}

Map_UI_Brieffing_ButsNextLevel& BuildReplayOrNext(Node& parent) {
    // Only a completed level offers it, the first time its briefing opens after: the pair stands under the play button,
    // in the room that the column, centred in the window, leaves there, so that it covers none of the missions.
    const Element pair = Row(parent, 10).Named("replay_or_next").Size(kInner, 70).Loose().At(anchor::kBottom, 0, -80);
    auto& rules = pair.Add<Map_UI_Brieffing_ButsNextLevel>();
    auto& animator = pair.node().GetOrAdd<Animator>();
    animator.RetainsState = true; // the panel around it is rebuilt while it shows
    rules.animator = animator;
    rules.btnStartLevel = TextButton(pair, "REPLAY", Role::Navigate, {170, 66}, "glyph/replay")
                              .ShownBy(pair, map_anim::kIsOn, Entrance::Pop)
                              .Named("btnStartLevel");
    const ButtonElement next = TextButton(pair, "NEXT", Role::Selected, {170, 66}, "glyph/fast-forward")
                                   .ShownBy(pair, map_anim::kIsOn, Entrance::Pop, 0.08f);
    rules.btnNextLevel = next.Named("btnNextLevel");
    rules.txt_onBtnNextLevel = next.Caption;
    return rules;
}

// A row of the locked panel: a caption on the left, its content, a button on the right, a check once met.
Element LockRow(Node& panel, std::string name, float height = 70) {
    const Element row = Element(panel.AddChild(std::move(name))).Size(kInner, height);
    Box(row, box::Well()).Fill();
    row.node().GetOrAdd<Animator>();
    AddDoneMark(row);
    return row;
}

void BuildEntry(Node& node) {
    const Element entry = Element(node).Size(125, 40);
    Box(entry, box::Button(Role::Idle, 12)).Fill();
    Value(entry, "", text::White(20)).Fill({6, 2, 6, 2});
}

void BuildOr(Node& node) {
    Text(Element(node).Size(40, 40), "OR", text::Dark(17));
}

void BuildLevelsToWin(Node& panel, Map_UI_Brieffing_LockedPanel& rules) {
    const Element row = LockRow(panel, "levels_to_win", 84);
    rules.LevelsToWin_Panel = row;
    rules.LevelsToWin_Animator = row.Get<Animator>();
    rules.txtCaption_LvlComplete = Text(row, "COMPLETE LEVEL", text::Dark(17)).Width(230).At(anchor::kTopLeft, 12, -8);
    rules.TransformGrid_NeedLevelToUnlock = Row(row, 6, anchor::kLeft).Width(230).At(anchor::kBottomLeft, 12, 10);
    rules.Template_txtNeedLevelToUnlockCurrentLevel = Template("entry", BuildEntry);
    rules.Template_txtOR = Template("or", BuildOr);
    rules.LevelsToWin_GoTo =
        TextButton(row, "GO", Role::Navigate, {96, 56}).At(anchor::kRight, -10, 0).Named("LevelsToWin_GoTo");
}

void BuildStarsRow(Node& panel, Map_UI_Brieffing_LockedPanel& rules) {
    const Element row = LockRow(panel, "stars");
    rules.Stars_Panel = row;
    rules.Stars_Animator = row.Get<Animator>();
    Text(row, "COLLECT STARS", text::Dark(17)).Width(150).At(anchor::kLeft, 12, 0);
    const ItemElement count = Amount(row, "item/star", "0", text::Dark(26));
    count.At(anchor::kLeft, 168, 0);
    rules.Stars_Count_Text = count.Value;
    rules.Stars_GoTo = TextButton(row, "GO", Role::Navigate, {96, 56}).At(anchor::kRight, -10, 0).Named("Stars_GoTo");
}

void BuildKeysRow(Node& panel, Map_UI_Brieffing_LockedPanel& rules) {
    const Element row = LockRow(panel, "keys");
    rules.Keys_Panel = row;
    rules.Keys_Animator = row.Get<Animator>();
    const Element keys = Row(row, 8, anchor::kLeft).At(anchor::kLeft, 12, 0);
    const ItemElement golden = Amount(keys, "key/golden", "0", text::Dark(26));
    rules.GoldKeyGO = golden;
    rules.GoldKeyTextGO = golden.Value;
    const ItemElement silver = Amount(keys, "key/silver", "0", text::Dark(26));
    rules.SilverKeyGO = silver;
    rules.SilverKeyTextGO = silver.Value;
    rules.Keys_Use =
        TextButton(row, "OPEN", Role::Selected, {120, 56}, "glyph/lock").At(anchor::kRight, -10, 0).Named("Keys_Use");
}

void BuildRoadRow(Node& panel, Map_UI_Brieffing_LockedPanel& rules) {
    const Element row = LockRow(panel, "road_block", 130);
    rules.Stack_Panel = row;
    rules.Stack_Animator = row.Get<Animator>();
    rules.Stack_Description = Paragraph(row, "", kInner - 24, text::Dark(17)).At(anchor::kTop, 0, -8);
    const Element costs = Row(row, 4).At(anchor::kBottomLeft, 8, 10);
    for (int kind = 0; kind < Map_UI_Brieffing_LockedPanel::kResourceKinds; ++kind) {
        const ItemElement cost = Price(costs, kResourceIcons[kind], "0", {50, 62});
        rules.Curency_Animarot(kind) = cost.node().GetOrAdd<Animator>();
        cost.Icon.CuedBy(cost, map_anim::kIsOn);
        rules.TxtCount(kind) = cost.Value;
    }
    rules.ButtonRepair =
        TextButton(row, "REPAIR", Role::Go, {100, 56}).At(anchor::kBottomRight, -8, 10).Named("ButtonRepair");
}

Map_UI_Brieffing_LockedPanel& BuildLockedPanel(Node& body) {
    // The rules live on the panel itself, so that its buttons listen only while it is shown.
    const Element panel =
        Column(body, 8, anchor::kTop).Named("locked").Width(kInner).Entering(Entrance::Cut).Heard(sounds::kMapLocked);
    auto& rules = panel.Add<Map_UI_Brieffing_LockedPanel>();
    rules.Panel = panel;
    Icon(panel, "glyph/lock", 84, text::Gold(0)).Named("padlock");
    Text(panel, "LOCKED", text::Dark(30)).Width(kInner);
    BuildLevelsToWin(panel, rules);
    BuildStarsRow(panel, rules);
    BuildKeysRow(panel, rules);
    BuildRoadRow(panel, rules);
    return rules;
}

} // namespace

Map_UI_Brieffing& BuildBriefing(Node& screen) {
    const WindowElement window = Window(screen, "LEVEL", {.Size = kWindow})
                                     .Named("briefing")
                                     .At(anchor::kBottomRight, -kMargin, kMargin)
                                     .Animated(Entrance::FromRight)
                                     .Heard(sounds::kMapSelect);
    Element(window).HiddenBy(window.node(), map_anim::kIsQuick, Entrance::FromRight);
    // The window stands close under the top bar and against the screen's edge: its close button sits inside the
    // header's end rather than astride the corner, where it would cross the bar.
    window.Close.Astride(anchor::kTopRight, -kCloseInset, -kHeaderMiddle);
    window.Title.FillWidth(kCloseInset * 2, kCloseInset * 2);
    auto& rules = window.Add<Map_UI_Brieffing>();
    rules.ShowAnimator = window.Get<Animator>();
    rules.Caption_Text = window.Title;
    window.Close.Calling(rules, &Map_UI_Brieffing::Close);
    rules.Close_But = window.Close;

    const Element unlocked = Column(window.Body, 8, anchor::kTop).Named("unlocked").Width(kInner);
    rules.UnlockedPanel = unlocked;
    const Element list = Column(unlocked, 6, anchor::kTop).Named("missions").Width(kInner);
    const Element stars = Row(list, 10).Named("stars");
    auto& topStars = stars.Add<Map_UI_Brieffing_TopStars>();
    topStars.Stars = {stars.node().AddChild("star", BuildStar).Get<Map_UI_Brieffing_TopStars_Star>()};
    rules.TopStars = topStars;
    const Element badge = Group(list, "complete").Size(kInner, 34);
    const Element done = Tag(badge, "LEVEL COMPLETE!", Role::Go, 20).Entering(Entrance::Slam);
    rules.Complete_Animator = done.node().GetOrAdd<Animator>();
    AddJumpState(*rules.Complete_Animator, "lvlComplete_ON");
    Element(list.node().AddChild("gap")).Size(kInner, 2);
    rules.Missions = {list.node().AddChild("mission", BuildMissionRow).Get<Map_UI_Brieffing_Mission>()};
    rules.BoxOnMap = BuildGiftBoxRow(list);

    rules.butsNextLevelSys = BuildReplayOrNext(unlocked);
    rules.PlayLevel_But = TextButton(unlocked, "PLAY", Role::Go, {kInner, 90}, "glyph/play")
                              .Named("PlayLevel_But")
                              .Sounding(sounds::kMapStartLevel);

    rules.LockedPanel = BuildLockedPanel(window.Body);
    rules.ComingSoonGO = Text(window.Body, "COMING SOON", text::Dark(34)).Width(kInner).Hidden();
    return rules;
}

} // namespace gm::map_panels
