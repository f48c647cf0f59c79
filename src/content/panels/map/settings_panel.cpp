// The map's settings: sound, controls, picture, language, game services, links and the reset.

#include "content/kit/ui/kit.h"
#include "content/panels/common/scheme_chooser.h"
#include "content/panels/map/map_panels.h"
#include "content/panels/services/service_panels.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/map/settings/map_ui_settings_controlls.h"
#include "gameplay/map/settings/map_ui_settings_quality.h"
#include "gameplay/map/settings/map_ui_settings_sound_music.h"
#include "gameplay/map/settings/switch_states.h"
#include "gameplay/services/map_ui_settings_save_in_cloud.h"

namespace gm::map_panels {
namespace {

using namespace ui;

// Builds the settings dialog out of cards. BuildSettings adds Map_UI_Settings to the root and
// passes it to one helper for each card, which adds the component with that card's rules, stores
// it in the panel and gives it its buttons, sliders and animators. Switches and choices show their
// state through animator flags and named states, so the components have no need to touch the
// icons. The cards stand in two rows of three above a grid of links, and the cloud and consent
// windows are added after them.
constexpr Vec2 kDialog{1060, 650};
// Three cards of 318 and two gaps of 12 make 978, which fits the dialog's 1060. Inside a card 294
// is left after the 12 on either side, and the rows below are measured against that width.
constexpr Vec2 kCard{318, 226};
constexpr float kPage = 190;

// Returns the inner column, not the well around it, so whatever the caller adds lands below the
// title; the inset of 40 keeps that strip free. Components added to the result sit on the column
// too.
Element Card(Node& parent, std::string title, Vec2 size = kCard) {
    const Element well = Box(parent, box::Well()).Size(size.x, size.y);
    Text(well, std::move(title), text::Dark(20)).Width(size.x - 24).At(anchor::kTop, 0, -10);
    return Column(well, 10).Fill({12, 40, 12, 12});
}

// A button that shows a tick while its own "is_ON" is set and a cross while it is not.
ButtonElement OnOff(Node& parent, std::string name, std::initializer_list<const char*> restStates) {
    const ButtonElement button = BlankButton(parent, Role::Idle, {84, 52}).Named(std::move(name));
    auto& animator = button.node().GetOrAdd<Animator>();
    // The owner names the states that its component jumps to by name. They are added beside the
    // flag that drives the tick and the cross, so a switch can have one, two or none.
    for (const char* state : restStates)
        AddJumpState(animator, state);
    Icon(button.Content, "shape/check", 30, text::Colored(0, color::kLime))
        .ShownBy(button, map_anim::kIsOn, Entrance::Pop);
    Icon(button.Content, "shape/cross", 28, text::Colored(0, color::kWarning))
        .HiddenBy(button, map_anim::kIsOn, Entrance::Pop);
    return button;
}

void BuildSound(Node& parent, Map_UI_Settings& panel) {
    const Element card = Card(parent, "SOUND");
    auto& rules = card.Add<Map_UI_Settings_SoundMusic>();
    panel.SoundMusic = rules;
    // Music comes first and so gets the upper line. The conditional expressions below choose the
    // field itself to assign to, so one body fills the slider, button and animator of both lines.
    for (const bool isMusic : {true, false}) {
        const Element line = Row(card, 10);
        Icon(line, isMusic ? "glyph/music-note" : "glyph/volume-high", 34, text::Dark(0));
        const Ref<Slider> slider = SliderBar(line, 150).Named(isMusic ? "Music_Slider" : "Sound_Slider");
        const ButtonElement button =
            OnOff(line, isMusic ? "Music_But" : "Sound_But", {SwitchStates::kSoundOn, SwitchStates::kSoundOff});
        (isMusic ? rules.Music_Slider : rules.Sound_Slider) = slider;
        (isMusic ? rules.Music_But : rules.Sound_But) = button;
        (isMusic ? rules.Music_Anim : rules.Sound_Anim) = button.node().Get<Animator>();
    }
}

void BuildControls(Node& parent, Map_UI_Settings& panel) {
    const Element card = Card(parent, "CONTROLS");
    auto& rules = card.Add<Map_UI_Settings_Controlls>();
    panel.Controlls = rules;
    // The chooser gets the full inner width of the card, 318 - 24 = 294, with pages of 190, and
    // fills in the references of the controls component.
    BuildSchemeChooser(card, rules, {.Width = kCard.x - 24, .Page = kPage});
}

// A choice framed in yellow while the flag of `marks` is set.
ButtonElement Choice(Node& row, std::string key, Node& marks, std::string_view flag, Vec2 size) {
    const ButtonElement choice = TextButton(row, std::move(key), Role::Idle, size);
    BoxStyle frame = box::Flat(Color::Clear, 16);
    frame.Border = color::kYellow;
    frame.BorderWidth = 4;
    Box(choice.Face, frame).Fill(-3).ShownBy(marks, flag, Entrance::Cut);
    return choice;
}

void BuildQuality(Node& parent, Map_UI_Settings& panel) {
    const Element card = Card(parent, "QUALITY");
    auto& rules = card.Add<Map_UI_Settings_Quality>();
    panel.Quality = rules;
    const Element levels = Row(card, 6);
    // One animator on the row holds a state for each quality step, and the frames of the three
    // buttons read their flags from it, so a single jump can change all three.
    auto& quality = levels.node().GetOrAdd<Animator>();
    rules.Quality_Anim = quality;
    for (const auto& step : SwitchStates::kQualitySteps)
        AddJumpState(quality, step.State);
    // Three buttons of 94 and two gaps of 6 come to 294, exactly the inner width of the card, so a
    // wider button or gap would overflow it.
    const Vec2 size{94, 54};
    // Steps 0, 1 and 2 of kQualitySteps are taken as low, middle and high; reordering that table
    // would put the frame around the wrong button.
    rules.Low_Quality_But =
        Choice(levels, "LOW", levels, SwitchStates::kQualitySteps[0].Flag, size).Named("Low_Quality_But");
    rules.Mid_Quality_But =
        Choice(levels, "MID", levels, SwitchStates::kQualitySteps[1].Flag, size).Named("Mid_Quality_But");
    rules.Hight_Quality_But =
        Choice(levels, "HIGH", levels, SwitchStates::kQualitySteps[2].Flag, size).Named("Hight_Quality_But");
    for (const bool isShadow : {true, false}) {
        const Element line = Row(card, 10).Width(kCard.x - 24);
        // The caption takes up the free width of the line, which pushes the switch to the right
        // edge and lines up the two switches.
        Text(line, isShadow ? "SHADOWS" : "OUTLINES", text::Dark(20), anchor::kLeft).Grow();
        const ButtonElement button = OnOff(line, isShadow ? "Shadow_But" : "Outline_But",
                                           {SwitchStates::kGraphicsOn, SwitchStates::kGraphicsOff});
        (isShadow ? rules.Shadow_But : rules.Outline_But) = button;
        (isShadow ? rules.Shadow_Anim : rules.Outlines_Anim) = button.node().Get<Animator>();
    }
}

// The names ride on one strip behind a window: a press slides a neighbour, already bearing the new name, into the
// middle; the strip jumps back once the middle name has followed.
void AddNameSlide(Animator& animator, Node& strip, const char* trigger, float towards) {
    // The slide ends 0.05 before the middle name changes and the state ends 0.05 after it. With a
    // delay of 0.30, say, the strip would arrive at 0.25 and jump back at 0.35, when the middle
    // label already shows the same name, so the jump isn't seen.
    constexpr float kSlide = Map_UI_Settings_Language::kNameDelay - 0.05f;
    const std::string state = fmt::format("slide_{}", trigger);
    animator.AddState(state)
        .Move(strip, {{0, {}}, {kSlide, {towards, 0, 0}, Ease::Out}})
        .Lasting(Map_UI_Settings_Language::kNameDelay + 0.05f);
    // Leads out of any state, so a new press is answered even during a slide. The return goes to
    // "rest", which BuildLanguage adds before it calls this function.
    animator.AddTransition(kAnyState, state).OnTrigger(trigger);
    animator.AddTransition(state, "rest").AtEnd();
}

Ref<Label> NameLabel(Node& strip, const char* slot, float x, float width) {
    return Text(strip, "", text::Dark(26)).Named(slot).Width(width).At(x, 0).Get<Label>();
}

void BuildLanguage(Node& parent, Map_UI_Settings& panel) {
    constexpr float kName = 190;
    const Element card = Card(parent, "LANGUAGE", {kCard.x, 150});
    auto& rules = card.Add<Map_UI_Settings_Language>();
    panel.Languages = rules;
    const Element line = Row(card, 8);
    rules.LanguageLeft_But = IconButton(line, "shape/left", Role::Navigate, {44, 60}).Named("LanguageLeft_But");
    // The window is as wide as one name and clips the rest, so the labels at -190 and 190 stay out
    // of sight until the strip moves. The arrows, the window and two gaps of 8 fill the 294
    // exactly.
    const Element window = Element(line.node().AddChild("names")).Size(kName, 60).Clipping();
    Node& strip = window.node().AddChild("strip");
    Element(strip).Size(kName, 60);
    rules.LanguageAnim_LeftText = NameLabel(strip, "left", -kName, kName);
    rules.LanguageAnim_CenterText = NameLabel(strip, "center", 0, kName);
    rules.LanguageAnim_RightText = NameLabel(strip, "right", kName, kName);
    rules.LanguageRight_But = IconButton(line, "shape/right", Role::Navigate, {44, 60}).Named("LanguageRight_But");
    auto& animator = line.node().GetOrAdd<Animator>();
    rules.Language_Anim = animator;
    animator.AddState("rest");
    // The earlier language comes from the left, the later from the right.
    AddNameSlide(animator, strip, "move_LEFT", kName);
    AddNameSlide(animator, strip, "move_RIGHT", -kName);
    // A default look is used just for its gap and dot size, so the dots under the language match
    // those of the scheme chooser. The list starts with a single dot.
    const SchemeChooserLook look;
    rules.LanguageAnim_Points = {FirstPageDot(Row(card, look.DotGap), look.DotSize)};
}

void BuildServices(Node& parent, Map_UI_Settings& panel) {
    const Element card = Card(parent, "GAME SERVICES", {kCard.x, 150});
    auto& rules = card.Add<Map_UI_Settings_PlayServices_Connect>();
    panel.ServicesConnect = rules;
    const Element line = Row(card, 10);
    Icon(line, "glyph/gamepad-variant", 40, text::Dark(0));
    const ButtonElement button = OnOff(line, "Services_But", {"vexol_settings_switcher_OFF"});
    rules.Services_But = button;
    rules.Services_Anim = button.node().Get<Animator>();
}

void BuildReset(Node& parent, Map_UI_Settings& panel) {
    const Element card = Card(parent, "PROGRESS", {kCard.x, 150});
    auto& rules = card.Add<Map_UI_Settings_ResetGame>();
    panel.ResetGame = rules;
    const Element holder = Row(card, 0).Named("reset");
    rules.ResetBut_Container = holder;
    rules.Reset_But = TextButton(holder, "RESET", Role::Close, {200, 60}).Named("Reset_But");
    const Element confirm = Row(card, 10).Named("confirm");
    // The question has its own row, so the component can swap it with the row of the RESET button.
    // It starts switched off, and the card opens with RESET alone.
    rules.Confirm_Window = confirm;
    Text(confirm, "SURE?", text::Dark(20));
    rules.Confirm_Yes_But = TextButton(confirm, "YES", Role::Close, {100, 56}).Named("Confirm_Yes_But");
    rules.Confirm_No_But = TextButton(confirm, "NO", Role::Navigate, {100, 56}).Named("Confirm_No_But");
    confirm.node().SetActive(false);
}

void BuildLinks(Node& parent, Map_UI_Settings& panel) {
    const Element links = Grid(parent, 4, {240, 52}, {10, 8});
    // Each caption is paired with the field that receives its button, and the order is the order
    // in the grid: four to a row, so the first row ends with CONSENT and the second with CREDITS.
    // Four cells of 240 and three gaps of 10 take 990 of the dialog's 1060.
    const std::pair<const char*, Ref<Button> Map_UI_Settings::*> buttons[] = {
        {"PRIVACY POLICY", &Map_UI_Settings::PrivacyPolicy_But}, {"TERMS OF USE", &Map_UI_Settings::TermsOfUse_But},
        {"CLOUD SAVE", &Map_UI_Settings::SaveInCloud_But},       {"CONSENT", &Map_UI_Settings::ConcentForm_But},
        {"ACHIEVEMENTS", &Map_UI_Settings::Achievements_But},    {"LEADERBOARDS", &Map_UI_Settings::Leaderbords_But},
        {"FOLLOW US", &Map_UI_Settings::FollowUs_But},           {"CREDITS", &Map_UI_Settings::Credits_But},
    };
    for (const auto& [key, field] : buttons)
        panel.*field = TextButton(links, key, Role::Navigate, {240, 52});
}

} // namespace

Map_UI_Settings& BuildSettings(Node& root) {
    const DialogElement dialog = Dialog(root, "SETTINGS", {.Size = kDialog, .Closable = false, .UnderTopPane = true});
    // Added before the cards, since every helper below writes into it. Its followUs field is not
    // set here but later, by BuildFollowUs.
    auto& rules = root.Add<Map_UI_Settings>();
    rules.ShowAnimator = dialog.Animator;
    const Element top = Row(dialog.Body, 12);
    BuildSound(top, rules);
    BuildControls(top, rules);
    BuildQuality(top, rules);
    const Element middle = Row(dialog.Body, 12);
    BuildLanguage(middle, rules);
    BuildServices(middle, rules);
    BuildReset(middle, rules);
    BuildLinks(dialog.Body, rules);
    // Hangs on the dialog and not on its body, so it takes no room among the rows. The text is
    // empty until the component sets it.
    rules.Version_Text = Value(dialog, "", text::Dark(15, color::kMuted)).At(anchor::kBottomRight, -30, 6);
    // Over the panel: the cloud copy beside the device's progress, and the consent form.
    const Template cloud = Templates::Load(Map_UI_Settings_SaveInCloud::kTemplatePath);
    // The window is loaded by its path, so its template must be registered before the settings are
    // built, and its root must carry Map_UI_Settings_SaveInCloud for the reference to be found.
    rules.Cloud = cloud.Instantiate(root.AddChild("cloud")).Get<Map_UI_Settings_SaveInCloud>();
    rules.ConcentForm = BuildConsentForm(root.AddChild("consent"));
    return rules;
}

} // namespace gm::map_panels
