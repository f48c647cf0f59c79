#pragma once

#include "gameplay/map/map_anim.h"

// The states of the settings' animators that the rules jump to, so that a panel opens with its switches at rest.
namespace gm::SwitchStates {

inline constexpr const char* kSoundOn = "vexol_settings_switcher_ON";
inline constexpr const char* kSoundOff = "vexol_settings_switcher_OFF";
inline constexpr const char* kGraphicsOn = "vexol_settings_switcher_ON_2";
inline constexpr const char* kGraphicsOff = "vexol_settings_switcher_OFF_2";

struct QualityStep {
    std::string_view Flag;
    const char* State;
};

// By Progress::Settings::LevelQuality.
inline constexpr QualityStep kQualitySteps[] = {
    {map_anim::kIsLow, "LOW"}, {map_anim::kIsMed, "MED"}, {map_anim::kIsHigh, "HIDH"}};

} // namespace gm::SwitchStates
