#pragma once

#include <string>

#include "engine/core/record.h"
#include "engine/render/screen.h"
#include "gameplay/save/progress.h"

namespace gm {

struct Progress::Settings {
    bool ShowGDPRads = false;  // the consent form has been answered
    std::string GDPRads = "1"; // the answer: "1" yes, "0" no
    bool ShowCloudWindow = false;
    bool IsMusic = true;
    float musicVolume = 1;
    bool IsSound = true;
    float soundVolume = 1;
    int TypeControll = 1;
    bool LoginToGP = false;
    bool ShadowOn = true;
    bool OutlineOn = true;
    int LevelQuality = 1;
    Resolution ResolutionDevice; // taken from the screen at every start, and never read from the save

    GM_MEMBERS(ShowGDPRads, GDPRads, ShowCloudWindow, IsMusic, musicVolume, IsSound, soundVolume, TypeControll,
               LoginToGP, ShadowOn, OutlineOn, LevelQuality, ResolutionDevice);
};

} // namespace gm
