#pragma once

// Every record of the save. Most code needs one or two: include only those.

#include "gameplay/save/progress_achievements.h"
#include "gameplay/save/progress_analitics.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/save/progress_weekly_mission.h"
