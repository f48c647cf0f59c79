#pragma once

#include <functional>
#include <vector>

#include "engine/render/screen.h"
#include "engine/sound/sound.h"
#include "gameplay/save/progress_settings.h"

namespace gm {

// A settings button, by name, and what is true at once after a press on it, from the settings as a new save has them.
struct SettingEffect {
    const char* Widget;
    std::function<bool()> Effect;
};

// The buttons the map's settings and the level's pause share; pressed in this order.
inline std::vector<SettingEffect> SharedSettingEffects() {
    return {
        {"Low_Quality_But", [] { return Screen::RenderSize().Height < Screen::Native().Height / 1.6f; }},
        {"Hight_Quality_But", [] { return Screen::RenderSize().Height > Screen::Native().Height / 1.2f; }},
        {"Shadow_But", [] { return Quality::Current().Level == 0 && !Progress::settings().ShadowOn; }},
        {"Outline_But", [] { return !Quality::Current().Outlines && !Progress::settings().OutlineOn; }},
        {"Music_But", [] { return Sound::IsBusMuted(Sound::kBusMusic) && !Progress::settings().IsMusic; }},
        {"Sound_But", [] { return Sound::IsBusMuted(Sound::kBusSfx) && !Progress::settings().IsSound; }},
    };
}

} // namespace gm
