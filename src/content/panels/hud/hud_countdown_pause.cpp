// The start countdown, and the pause panel with the run's takings so far and the settings.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_parts.h"
#include "content/sounds/sound_objects.h"
#include "content/sounds/sound_paths.h"
#include "gameplay/hud/hud_pause_v2.h"
#include "gameplay/hud/hud_set_resources.h"
#include "gameplay/hud/hud_start_counter.h"
#include "gameplay/level/mission_time_level.h"

namespace gm::hud {
namespace {

using namespace ui;

// Builds three separate pieces of the HUD below its canvas and hands their rules components the
// nodes, labels and animators to drive. The countdown is one animator state that switches four
// hidden beats on and off in turn. The pause panel puts two components on one root: the first
// holds the settings and the buttons, the second the takings, and the first keeps a reference to
// the second. The small chip helpers write straight into the rules' fields through reference
// parameters, so a component has to be added before its chips are.
constexpr float kBeatSeconds = 1; // of the countdown
constexpr float kBlinkSeconds = 0.02f;
constexpr Vec2 kChip{84, 78};

// Three, two, one and go, each slammed in on its beat for as long as the panel is shown.
void BuildBeats(Node& panel) {
    auto& animator = panel.GetOrAdd<Animator>();
    AnimState& count = animator.AddState("count");
    const std::pair<const char*, bool> beats[] = {{"3", false}, {"2", false}, {"1", false}, {"GO!", true}};
    for (int i = 0; i < std::ssize(beats); ++i) {
        const auto [words, isLast] = beats[i];
        const Element beat = Spot(panel, "beat", 300, 220).At(0, 60).Entering(Entrance::Slam).Hidden();
        if (isLast)
            Text(beat, words, text::Gold(150)).Width(600);
        else
            Value(beat, words, text::Gold(190));
        // The sound is active inside a hidden beat, so the beat's own switch brings in the word
        // and its sound together.
        sounds::AddSoundObject(beat, isLast ? sounds::kCountdownGo : sounds::kCountdownTick).SetActive(true);
        // With one second a beat, the starts fall at 0.02, 1.02, 2.02 and 3.02 s. The numbers go
        // at 0.92, 1.92 and 2.92 s, which leaves a tenth of a second empty before the next slam,
        // and the last word stays until 4.42 s.
        const float start = i * kBeatSeconds + kBlinkSeconds;
        const float end = isLast ? start + 1.4f : start + kBeatSeconds * 0.9f;
        count.Switch(beat, {{0, false}, {start, true}, {end, false}});
    }
}

Element AddChip(Node& parent, Sprite icon, Ref<Node>& object, Ref<Label>& text) {
    const ItemElement chip = Chip(parent, std::move(icon), "0", kChip);
    object = chip;
    text = chip.Value;
    return chip;
}

// A prize has no count, so its text is empty and its icon is enlarged and centred in the chip. The
// chip is returned for callers that need the icon as well as the node.
ItemElement AddPrize(Node& parent, Sprite icon, Ref<Node>& object) {
    const ItemElement chip = Chip(parent, std::move(icon), "", kChip);
    chip.Icon.Size(62, 62).At(0, 0);
    object = chip;
    return chip;
}

void BuildTakings(Node& body, HUD_SetResources& rules) {
    const Element row = Row(body, 8);
    AddChip(row, "resource/ruby", rules.Ruby_Obj, rules.Ruby_Text);
    AddChip(row, "resource/alloy", rules.Alloy_Obj, rules.Alloy_Text);
    AddChip(row, "resource/chems", rules.Chems_Obj, rules.Chems_Text);
    AddChip(row, "resource/electronics", rules.Electronics_Obj, rules.Electronics_Text);
    AddChip(row, "resource/energycell", rules.Energycell_Obj, rules.Energycell_Text);
    AddChip(row, "key/silver", rules.KeySilver, rules.KeySilver_Text);
    AddChip(row, "key/golden", rules.KeyGold, rules.KeyGold_Text);
    // The boxes and the rocket part share a row of their own, so the rules can handle them as one
    // through its node. The keys stay in the outer row.
    const Element bonuses = Row(row, 8).Named("bonuses");
    rules.BonusesPanel_Obj = bonuses;
    AddPrize(bonuses, "box/silver", rules.BoxSilver);
    AddPrize(bonuses, "box/golden", rules.BoxGold);
    rules.RocketPart_Ico = AddPrize(bonuses, "item/rocket", rules.RocketPart).Icon;
}

} // namespace

// The reminder is only stored here. BuildMissions makes it, so that has to run first for the
// reference to point at a card.
HUD_StartCounter& BuildCountdown(Node& screen, Ref<HUD_MissionReminder> reminder) {
    const Element root = Group(screen, "countdown");
    auto& rules = root.Add<HUD_StartCounter>();
    rules.MissionReminder = reminder;
    const Element panel = Group(root, "panel");
    // The rules sit on the root, above the panel they are given, so hiding the panel does not hide
    // their own node.
    rules.Panel = panel;
    BuildBeats(panel);
    return rules;
}

// A clock of the run for developers, which the rules hide when play begins. It starts hidden too: before play it
// would only stand at nought beside the countdown.
Node& BuildMissionTime(Node& screen) {
    const Element time = Plate(screen, {190, 50}).Named("mission_time").At(anchor::kTop, 0, -kMargin).Hidden();
    auto& rules = time.Add<MissionTime_Level>();
    const Element words = Row(time, 10);
    rules.TextMissionTime = Value(words, "00:00:000", text::White(24));
    rules.TextMissionTimeEndGame = Value(words, "", text::White(24)).Hidden();
    return time;
}

HUD_Pause_v2& BuildPause(Node& screen) {
    const Element root = Screen(Group(screen, "pause").node(), order::kPause);
    auto& rules = root.Add<HUD_Pause_v2>();
    const DialogElement dialog = Dialog(root.node().AddChild("window"), "PAUSE",
                                        {.Size = {800, 600}, .Header = Role::Navigate, .Closable = false});
    rules.ShowAnimator = dialog.Animator;
    rules.LevelNum = dialog.Title;

    auto& takings = root.Add<HUD_SetResources>();
    rules.Resources = takings;
    // The body lays its children out in the order they are added: takings first, settings below.
    BuildTakings(dialog.Body, takings);
    BuildSettings(dialog.Body, rules);
    rules.RetreateBut = dialog.AddButton("RETREAT", Role::Close, "glyph/flag-variant").Named("RetreateBut");
    rules.ResumeBut = dialog.AddButton("RESUME", Role::Go, "glyph/play").Named("ResumeBut");
    return rules;
}

} // namespace gm::hud
