#pragma once

// The states of the settings' animators that the rules jump to, so that a panel opens with its switches at rest.
namespace gm::SwitchStates {

inline constexpr const char* kSoundOn = "vexol_settings_switcher_ON";
inline constexpr const char* kSoundOff = "vexol_settings_switcher_OFF";
inline constexpr const char* kGraphicsOn = "vexol_settings_switcher_ON_2";
inline constexpr const char* kGraphicsOff = "vexol_settings_switcher_OFF_2";

struct QualityStep {
    const char* Flag;
    const char* State;
};

// By Progress::Settings::LevelQuality.
inline constexpr QualityStep kQualitySteps[] = {{"is_LOW", "LOW"}, {"is_MED", "MED"}, {"is_HIGH", "HIDH"}};

} // namespace gm::SwitchStates
