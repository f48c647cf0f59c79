#pragma once

#include "engine/core/record.h"
#include "gameplay/save/progress.h"

namespace gm {

// The counters behind the achievements.
struct Progress::Achievements {
    int ResourcesCollect = 0;
    int OnCivilKilled = 0;
    int OnEnemyKilled = 0;
    int OnEnemyKilled_ByMegaBite = 0;
    int OnEnemyKilled_ByBombs = 0;
    int OnEnemyKilled_ByGuns = 0;
    int OnDestruct = 0;
    int OnUpgradeCar = 0;
    int OnBuyGadget = 0;
    int OnOpenGiftBox = 0;
    int OnResourcesCollect = 0;
    int OnAddStars = 0;
    int OnCompleteWeeklyMission = 0;
    int OnSecretPlace_Open = 0;

    GM_MEMBERS(ResourcesCollect, OnCivilKilled, OnEnemyKilled, OnEnemyKilled_ByMegaBite, OnEnemyKilled_ByBombs,
               OnEnemyKilled_ByGuns, OnDestruct, OnUpgradeCar, OnBuyGadget, OnOpenGiftBox, OnResourcesCollect,
               OnAddStars, OnCompleteWeeklyMission, OnSecretPlace_Open);
};

} // namespace gm
