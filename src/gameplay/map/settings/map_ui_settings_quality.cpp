/*
 * Shows the saved graphics settings on the panel's switches and applies each press at once.
 * Opening jumps the animators straight to their resting states, while a press only changes their
 * flags and leaves the movement to them. The render size goes through Game, and shadows and
 * outlines through the engine's current quality.
 */
#include "gameplay/map/settings/map_ui_settings_quality.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/game/game.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/settings/abstract_setting.h"
#include "gameplay/map/settings/switch_states.h"
#include "gameplay/save/progress_settings.h"

namespace gm {
namespace {

using SwitchStates::kQualitySteps;

// The flag is set along with the state, so that the animator does not at once move off to the
// other one.
void Rest(Animator& toggle, bool isOn) {
    toggle.SetBool(map_anim::kIsOn, isOn);
    toggle.Play(isOn ? SwitchStates::kGraphicsOn : SwitchStates::kGraphicsOff);
}

} // namespace

void Map_UI_Settings_Quality::OnEnable() {
    _presses.Listen(this, {{Low_Quality_But, [this] { Quality(0); }},
                           {Mid_Quality_But, [this] { Quality(1); }},
                           {Hight_Quality_But, [this] { Quality(2); }},
                           {Shadow_But, &Map_UI_Settings_Quality::Shadow},
                           {Outline_But, &Map_UI_Settings_Quality::Outlines}});
}

// A saved level outside the table clears all the flags and plays no state, rather than reading
// past the end.
void Map_UI_Settings_Quality::Init() {
    const Progress::Settings& settings = Progress::settings();
    Rest(*Shadow_Anim, settings.ShadowOn);
    Rest(*Outlines_Anim, settings.OutlineOn);
    MarkQuality(settings.LevelQuality);
    if (settings.LevelQuality >= 0 && settings.LevelQuality < std::ssize(kQualitySteps))
        Quality_Anim->Play(kQualitySteps[settings.LevelQuality].State);
}

void Map_UI_Settings_Quality::Quality(int level) {
    Game::SetResolution(level, true);
    MarkQuality(level);
}

// Goes through every step, so the old choice is cleared as the new one is set: level 1 turns on
// the second flag and turns off the rest.
void Map_UI_Settings_Quality::MarkQuality(int level) {
    for (int step = 0; step < std::ssize(kQualitySteps); ++step)
        Quality_Anim->SetBool(kQualitySteps[step].Flag, step == level);
}

void Map_UI_Settings_Quality::Shadow() {
    bool& isOn = Progress::settings().ShadowOn;
    isOn = !isOn;
    Shadow_Anim->SetBool(map_anim::kIsOn, isOn);
    // The engine's level stands for shadows here, 1 with and 0 without; the render size is
    // LevelQuality. The gm:: is needed because this class has a method named Quality. The level is
    // set before the scene's followers are called, so they run with the new one.
    gm::Quality::Current().Level = isOn ? 1 : 0;
    ReInitSettingsElements();
}

void Map_UI_Settings_Quality::Outlines() {
    bool& isOn = Progress::settings().OutlineOn;
    isOn = !isOn;
    Outlines_Anim->SetBool(map_anim::kIsOn, isOn);
    gm::Quality::Current().Outlines = isOn;
}

// Objects that are switched off are included, since ReInit otherwise runs only at creation and
// they would later wake with the old setting.
void Map_UI_Settings_Quality::ReInitSettingsElements() {
    for (const Ref<AbstractSetting>& setting : FindComponents<AbstractSetting>(Include::Inactive))
        setting->ReInit();
}

} // namespace gm
