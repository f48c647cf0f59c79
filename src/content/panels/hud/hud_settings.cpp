// The pause panel's settings: volumes, the control scheme and the picture quality.

#include "content/kit/ui/kit.h"
#include "content/panels/common/scheme_chooser.h"
#include "content/panels/hud/hud_parts.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_pause_v2.h"
#include "gameplay/map/settings/map_ui_settings_controlls.h"
#include "gameplay/map/settings/map_ui_settings_quality.h"
#include "gameplay/map/settings/map_ui_settings_sound_music.h"
#include "gameplay/map/settings/switch_states.h"

namespace gm::hud {
namespace {

using namespace ui;

constexpr Vec2 kSection{236, 210};
constexpr float kPage = 150; // the width of one scheme's page in the carousel

Element Section(Node& parent, std::string title) {
    const Element well = Box(parent, box::Well()).Size(kSection.x, kSection.y);
    Text(well, std::move(title), text::Dark(19)).Width(kSection.x - 20).At(anchor::kTop, 0, -8);
    return Column(well, 8).Fill({10, 36, 10, 10});
}

// The animator's states that the rules jump to; they show nothing of their own. The panel shows while the game
// stands, so its marks move in real time.
void AddRestStates(Animator& animator, std::initializer_list<const char*> states) {
    animator.UsesUnscaledTime = true;
    for (const char* state : states)
        AddJumpState(animator, state);
}

// A round button that is crossed out while its "is_ON" is off.
Ref<Animator> AddMute(Node& line, Sprite icon, Ref<Button>& button) {
    const ButtonElement mute = RoundButton(line, std::move(icon), Role::Navigate, 52);
    button = mute;
    auto& animator = mute.node().GetOrAdd<Animator>();
    AddRestStates(animator, {SwitchStates::kSoundOn, SwitchStates::kSoundOff});
    Icon(mute.Face, "shape/cross", 30, text::Colored(0, color::kWarning))
        .HiddenBy(mute, hud_anim::kIsOn, Entrance::Pop);
    return animator;
}

Map_UI_Settings_SoundMusic& BuildSoundMusic(Node& parent) {
    const Element column = Section(parent, "SOUND");
    auto& rules = column.Add<Map_UI_Settings_SoundMusic>();
    for (const bool isMusic : {true, false}) {
        const Element line = Row(column, 6);
        const Ref<Animator> animator = AddMute(line, isMusic ? "glyph/music-note" : "glyph/volume-high",
                                               isMusic ? rules.Music_But : rules.Sound_But);
        (isMusic ? rules.Music_But : rules.Sound_But)->node().SetName(isMusic ? "Music_But" : "Sound_But");
        const Ref<Slider> slider = SliderBar(line, 150).Named(isMusic ? "Music_Slider" : "Sound_Slider");
        (isMusic ? rules.Music_Anim : rules.Sound_Anim) = animator;
        (isMusic ? rules.Music_Slider : rules.Sound_Slider) = slider;
    }
    return rules;
}

Map_UI_Settings_Controlls& BuildControlChooser(Node& parent) {
    const Element column = Section(parent, "CONTROLS");
    // On the card itself, so that the tutorial, which offers no choice of controls, hides the card with its title.
    auto& rules = column.node().Parent()->Add<Map_UI_Settings_Controlls>();
    BuildSchemeChooser(column, rules,
                       {.Width = kSection.x - 20,
                        .Page = kPage,
                        .Height = 120,
                        .Arrow = {40, 56},
                        .IconSize = 38,
                        .TextSize = 19,
                        .DotSize = 12,
                        .DotGap = 8});
    return rules;
}

// A small button that is framed in yellow while a bool of `marks` is set.
ButtonElement AddChoice(Node& row, std::string key, Node& marks, std::string_view flag, Vec2 size = {68, 50}) {
    const ButtonElement choice = TextButton(row, std::move(key), Role::Idle, size);
    BoxStyle frame = box::Flat(Color::Clear, 14);
    frame.Border = color::kYellow;
    frame.BorderWidth = 4;
    Box(choice.Face, frame).Fill(-3).ShownBy(marks, flag, Entrance::Cut);
    return choice;
}

Map_UI_Settings_Quality& BuildQuality(Node& parent) {
    const Element column = Section(parent, "QUALITY");
    auto& rules = column.Add<Map_UI_Settings_Quality>();
    const Element levels = Row(column, 4);
    auto& quality = levels.node().GetOrAdd<Animator>();
    quality.UsesUnscaledTime = true;
    rules.Quality_Anim = quality;
    rules.Low_Quality_But =
        AddChoice(levels, "LOW", levels, SwitchStates::kQualitySteps[0].Flag).Named("Low_Quality_But");
    rules.Mid_Quality_But =
        AddChoice(levels, "MID", levels, SwitchStates::kQualitySteps[1].Flag).Named("Mid_Quality_But");
    rules.Hight_Quality_But =
        AddChoice(levels, "HIGH", levels, SwitchStates::kQualitySteps[2].Flag).Named("Hight_Quality_But");
    for (const auto& step : SwitchStates::kQualitySteps)
        AddJumpState(quality, step.State);

    for (const bool isShadow : {true, false}) {
        const Element line = Spot(column, "spot", kSection.x - 20, 54);
        const ButtonElement toggle =
            AddChoice(line, isShadow ? "SHADOWS" : "OUTLINES", line, hud_anim::kIsOn, {212, 50})
                .Named(isShadow ? "Shadow_But" : "Outline_But");
        auto& animator = line.node().GetOrAdd<Animator>();
        AddRestStates(animator, {SwitchStates::kGraphicsOn, SwitchStates::kGraphicsOff});
        (isShadow ? rules.Shadow_But : rules.Outline_But) = toggle;
        (isShadow ? rules.Shadow_Anim : rules.Outlines_Anim) = animator;
    }
    return rules;
}

} // namespace

void BuildSettings(Node& parent, HUD_Pause_v2& rules) {
    const Element row = Row(parent, 12);
    rules.SoundMusic = BuildSoundMusic(row);
    rules.Controlls = BuildControlChooser(row);
    rules.Quality = BuildQuality(row);
}

} // namespace gm::hud
