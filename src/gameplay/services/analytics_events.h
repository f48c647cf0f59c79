/*
 * Names the categories and actions under which analytics events are reported; AnalyticsManager
 * sends the members' own spelling, so renaming one changes the reported name as well as the saved
 * one.
 */
#pragma once

#include "engine/core/record.h"

namespace gm {

// Both are saved by name.
GM_ENUM(EventCategoty, none, video, car_upgrade, equipment, cars_owned, result_level, result_boss, daily_bonus,
        cross_promotion, gdpr, lobby, prem_shop, level, missions, box_on_level, controls, testroom, tutorial, revive,
        secret_places, stars, rocket_parts, weekly_missions, level_mission, tutorial_flow, cinematics = 100);

GM_ENUM(EventAction, none, ads_watched, cars_owned, win, lose, daily_bonus, clicks, resources, cards, rewarded,
        interstitial, controls, boss1, boss2, testroom, tutorial, boss3, revive, found, gdpr, stars, collected,
        weekly_missions, progression, tutorial_flow, skip, tutorial_skipped);

} // namespace gm
