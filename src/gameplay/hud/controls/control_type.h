#pragma once

// The values of Progress::Settings::TypeControll.
namespace gm::ControlType {

inline constexpr int kClassic = 0;
inline constexpr int kStandard = 1;
inline constexpr int kJoystick = 2;

// Tells analytics which scheme the settings hold, if that is no longer `before`.
void LogIfChanged(int before);

} // namespace gm::ControlType
