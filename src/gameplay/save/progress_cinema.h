#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/record.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/stable_list.h"

namespace gm {

// The cinema's reward line, and the cinematics that can be watched again.
struct Progress::Cinema {
    static constexpr int kPanelCount = 10;

    struct Cinematic {
        CinemaConfig::CinematicNameType cinematicNameType = CinemaConfig::CinematicNameType::ALIEN_INVASION;
        bool isUnlocked = false;
        bool isShowedUnlocking = false;

        GM_MEMBERS(cinematicNameType, isUnlocked, isShowedUnlocking);
    };

    DateTime StartTime;      // of the reward line
    DateTime LastPanel_Time; // when the last panel was collected
    int CollectedPanelsCount = 0;
    std::vector<int> RewardsIndex; // per panel, which of its configured rewards it gives
    StableList<Cinematic> cinematics;

    GM_MEMBERS(StartTime, LastPanel_Time, CollectedPanelsCount, RewardsIndex, cinematics);

    bool IsLineNeedReload() const;
    // Starts a new reward line when it is due.
    void CheckProgress();
    // Whether the next panel's wait is over.
    bool IsPaneTimeEnd() const;

    Cinematic* GetCinematicByType(CinemaConfig::CinematicNameType type);
    void UnlockedCinematicByType(CinemaConfig::CinematicNameType type);
    void CheckUnlockCinematicsByProgress();
};

} // namespace gm
