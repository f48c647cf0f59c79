#pragma once

#include <string>

namespace gm {

// The scenes that are asked for by name. Game::GetSceneName knows the others.
inline constexpr const char* kFirstScene = "Start";
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kPreloaderScene = "Preloader";
inline constexpr const char* kHudScene = "HUD_v1";
inline constexpr const char* kLevelSystemScene = "Level_System";

inline std::string LevelSceneName(int pack, int level) {
    return std::to_string(pack) + "_" + std::to_string(level);
}

} // namespace gm
