/*
 * Ties the music and sound controls to the saved settings and to the audio buses. Each slider or
 * switch passes its new value both to BusVolumes and to the settings, so what is heard and what is
 * stored stay the same. Volume and switch are kept apart, and changing one leaves the other's
 * stored value alone.
 */
#include "gameplay/map/settings/map_ui_settings_sound_music.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "gameplay/audio/bus_volumes.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/settings/switch_states.h"
#include "gameplay/save/progress_settings.h"

namespace gm {
namespace {

// Only the off state is jumped to; for on, the flag alone is set and the animator does the rest.
void Rest(Animator& toggle, bool isOn) {
    toggle.SetBool(map_anim::kIsOn, isOn);
    if (!isOn)
        toggle.Play(SwitchStates::kSoundOff);
}

// Changes the saved setting through the reference and returns the new value, so the caller can
// pass it on to the bus.
bool Flip(bool& setting, Animator& toggle) {
    setting = !setting;
    toggle.SetBool(map_anim::kIsOn, setting);
    return setting;
}

} // namespace

void Map_UI_Settings_SoundMusic::OnEnable() {
    _presses.Listen(this, {{Music_But, &Map_UI_Settings_SoundMusic::Music_Press},
                           {Sound_But, &Map_UI_Settings_SoundMusic::Sound_Press}});
    // OnDisable removes these again; without that, each reopening would add another handler for
    // the same slider.
    Music_Slider->OnValueChanged.Add(this, &Map_UI_Settings_SoundMusic::sliderMusicChange);
    Sound_Slider->OnValueChanged.Add(this, &Map_UI_Settings_SoundMusic::sliderSoundChange);
}

void Map_UI_Settings_SoundMusic::OnDisable() {
    _presses.Clear();
    Music_Slider->OnValueChanged.RemoveAllOf(this);
    Sound_Slider->OnValueChanged.RemoveAllOf(this);
}

void Map_UI_Settings_SoundMusic::Init() {
    const Progress::Settings& settings = Progress::settings();
    // Set silently, so that showing the saved volumes does not call the change handlers and write
    // them back.
    Music_Slider->SetValueSilently(settings.musicVolume);
    Sound_Slider->SetValueSilently(settings.soundVolume);
    Rest(*Music_Anim, settings.IsMusic);
    Rest(*Sound_Anim, settings.IsSound);
}

void Map_UI_Settings_SoundMusic::sliderMusicChange(float value) {
    BusVolumes::SetMusicVolume(value);
    Progress::settings().musicVolume = value;
}

void Map_UI_Settings_SoundMusic::sliderSoundChange(float value) {
    BusVolumes::SetSoundVolume(value);
    Progress::settings().soundVolume = value;
}

// The stored volume is not touched, so the slider keeps its place while the music is off.
void Map_UI_Settings_SoundMusic::Music_Press() {
    Log::Info("Press music");
    BusVolumes::SetMusicOn(Flip(Progress::settings().IsMusic, *Music_Anim));
}

void Map_UI_Settings_SoundMusic::Sound_Press() {
    Log::Info("Press sound");
    BusVolumes::SetSoundOn(Flip(Progress::settings().IsSound, *Sound_Anim));
}

} // namespace gm
