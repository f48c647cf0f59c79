// The stage's mission plates, the clock of a race to the finish, and the card that introduces each mission.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_clips.h"
#include "content/panels/hud/hud_parts.h"
#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "engine/ui/picture.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_mission_reminder.h"
#include "gameplay/hud/hud_missions.h"

namespace gm::hud {
namespace {

using namespace ui;

// Builds the mission plates, the race clock and the reminder card, and connects them to their
// rules. One plate is built as a pattern and stored in the missions list, from which the rules
// make the rest. Plates and card come and go by a flag on their animators, while a finished
// mission and the clock's warning are triggered clips that swell a part and play a sound at a set
// moment. The reminder is also published on the controller, where the countdown's caller can find
// it.
constexpr Vec2 kPlate{318, 62};
constexpr float kIconHolder = 66;
// The pause button is 64 wide and stands one margin from the right edge, so this leaves a gap of
// 10 beside it. It has to change along with the button's size in BuildPlayPanel.
constexpr float kRightOfPause = kMargin + 64 + 10;

// A label drawn on its own plate, so that the rules hide both at once.
Element LabelOnPlate(Node& parent, Vec2 size, const TextStyle& style) {
    const Element plate = Plate(parent, size);
    Label& label = plate.Add<Label>();
    label.Ink = style.Ink();
    label.SetFontSize(style.Size);
    return plate;
}

// Both labels go out through the references. The slash belongs to the target's text, so whoever
// writes the target must write the slash too. At size 32 the target is drawn at about 20.
void AddCount(Node& parent, Ref<Label>& current, Ref<Label>& target, float size) {
    const Element counts = Row(parent, 2, anchor::kBottom);
    current = Value(counts, "0", text::White(size));
    target = Value(counts, "/0", text::White(size * 0.62f));
}

// Cloned by the rules, one for each mission of the stage.
void BuildMissionItem(Node& node) {
    const Element item = Element(node).Size(kPlate.x, kPlate.y + 6);
    auto& rules = item.Add<HUD_Mission_Item>();
    rules.ShowAnimator = item.node().GetOrAdd<Animator>();
    // The plate is 26 narrower than the item and held to its right, which leaves room for the icon
    // astride its left edge. It is a child so that it can slide in while the item keeps its place
    // in the column.
    const Element plate =
        Plate(item, {kPlate.x - 26, kPlate.y}).At(anchor::kRight).ShownBy(item, hud_anim::kIsOn, Entrance::FromRight);
    const Element holder = Spot(plate, "icon", kIconHolder, kIconHolder).Astride(anchor::kLeft, 4, 2);
    rules.Ico = Icon(holder, "mission/enemies", kIconHolder + 10);

    // The left inset is 66 / 2 + 10 = 43, which clears the half of the icon holder that lies over
    // the plate.
    const Element words = Group(plate, "words").Fill({kIconHolder / 2 + 10, 6, 12, 7});
    // The words are 292 - 43 - 12 = 237 wide and the count takes 72, so 160 fits beside it. The
    // wider paragraph below runs over the count and the bar, so it suits a mission that shows
    // neither.
    rules.Description = Text(words, "", text::White(19), anchor::kLeft).Width(160).At(anchor::kTopLeft);
    rules.DescriptionBox = Paragraph(words, "", 230, text::White(17), anchor::kLeft).Height(44).At(anchor::kLeft);
    rules.ProgressBar = Bar(words, {160, 15}, Role::Selected, 0).At(anchor::kBottomLeft).Level;
    const Element counts = Spot(words, "spot", 72, 44).At(anchor::kRight);
    AddCount(counts, rules.CurrentText, rules.TargetText, 32);
    // This must follow AddCount, which sets CurrentText; before that there is no label to add the
    // ticks to.
    rules.CurrentText->node().Add<CountTicks>(std::string(sounds::kMissionProgress));

    auto& colours = plate.Add<HUD_Mission_Item_AnimEvent>();
    colours.Images = {rules.ProgressBar};
    colours.Texts = {rules.CurrentText, rules.TargetText};
    // This is a second animator, on the plate, so the completion clip runs apart from the item's
    // own showing and hiding.
    rules.CompleateAnimator = plate.node().GetOrAdd<Animator>();
    // The sound starts with the swell, and the bar and both numbers change colour a third of the
    // way through its 0.6 s.
    SwellOnTrigger(*rules.CompleateAnimator, hud_anim::kIsComplete, holder, 0.6f)
        .At(0, [] { Sound::PlayOneShot(sounds::kMissionComplete); })
        .At(0.2f, Bind(&colours, &HUD_Mission_Item_AnimEvent::CompleateChengColor));
}

void BuildReminder(Node& root, HUD_Controller& panel) {
    const Element reminder = Group(root, "reminder");
    auto& rules = reminder.Add<HUD_MissionReminder>();
    panel.MissionReminder = rules;
    rules.ShowAnimator = reminder.node().GetOrAdd<Animator>();

    const Element card = Plate(reminder, {470, 128})
                             .At(anchor::kTop, 40, -150)
                             .ShownBy(reminder, hud_anim::kIsOn)
                             .Heard(sounds::kMissionShow);
    // The glow is added before the icon so that it is drawn behind it, and it is 10 larger so that
    // a rim shows.
    Box(card, box::Glow(Role::Selected, BoxStyle::kRound)).Size(150, 150).Astride(anchor::kLeft, 6, 0);
    rules.Ico = Icon(card, "mission/enemies", 140).Astride(anchor::kLeft, 6, 4);
    const Element words = Column(card, 2, anchor::kLeft).Fill({86, 10, 22, 12});
    rules.Description_Text = Text(words, "", text::Gold(34), anchor::kLeft).FillWidth();
    rules.DescriptionBox_Text = Paragraph(words, "", 340, text::White(24), anchor::kLeft).Height(80);
    const Element counts = Row(words, 2, anchor::kBottom);
    rules.Current_Text = Value(counts, "0", text::White(40));
    rules.Target_Text = Value(counts, "/0", text::White(26));
}

} // namespace

void BuildMissions(Node& root, HUD_Controller& panel) {
    const Element missions = Group(root, "missions");
    auto& rules = missions.Add<HUD_Missions>();
    panel.Missions = rules;

    const Element row = Row(missions, 28, anchor::kTop).At(anchor::kTopRight, -kRightOfPause, -kMargin + 3);
    const Element plates = Column(row, 6, anchor::kRight);
    rules.panel = plates;
    // The child is built in full before its component is fetched, so the list starts with one
    // finished item.
    rules.Missions = {plates.node().AddChild("mission", BuildMissionItem).Get<HUD_Mission_Item>()};
    const Element clock = LabelOnPlate(row, {136, 58}, text::White(30)).Named("race_clock");
    Icon(clock, "glyph/timer", 44, text::Colored(0, color::kIce)).Astride(anchor::kLeft, 2, 0);
    // The label sits on the plate's own node, so hiding that node takes the plate and the timer
    // icon with it.
    rules.TextTimerForMissionButtonToFinish = clock;
    // Each of the race's last seconds swells the clock, with a beep.
    rules.TimerAnimator = clock.node().GetOrAdd<Animator>();
    // At 0.3 s the swell is over well before the next second can trigger it again.
    SwellOnTrigger(*rules.TimerAnimator, hud_anim::kIsWarn, clock.node(), 0.3f).At(0, [] {
        Sound::PlayOneShot(sounds::kTimerWarning);
    });
    BuildReminder(root, panel);
}

} // namespace gm::hud
