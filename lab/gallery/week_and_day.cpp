#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/shop/weekly_missions/weekly_mission_row.h"
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"
#include "gameplay/shop/weekly_missions_manager.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/gallery/exhibit.h"

// The weekly missions and the daily bonus over the map, in the states a week takes them through.
namespace gm::lab {
namespace {

using Types = Map_CateroriesEnum::Types;

void OpenMap(Studio& studio) {
    Splash_Controller::InitGame();
    Progress::Game& game = Progress::game();
    tutorial::SkipToTheEnd(game);
    game.Tutorial_RocketDestroy_Cinematic_Compleate = true;
    game.Tutorial_Players_CinematicShowed = game.Tutorial_Players_CinematicAtMapShowed = true;
    game.RateUs_Shows = 1;
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
    studio.RunSeconds(1.5f);
}

Map_UI& Ui() {
    return *Map_Controller::Instance()->UI;
}

// Mid-week: the first mission complete, the second taken and waiting for the next, the third in play; two steps of
// the line reached and the first taken.
void PlayHalfAWeek() {
    auto& manager = WeeklyMissions_Manager::Instance();
    manager.CheckTime();
    auto& missions = Progress::weeklyMission().Missions;
    for (std::size_t i = 0; i < 2; ++i)
        manager.AddMissionAction(missions[i].Type, float(missions[i].Target));
    manager.AddMissionAction(missions[2].Type, float(missions[2].Target) / 3);
    manager.TakeMission(1);
    Progress::weeklyMission().PointsCurrent = 120;
    Progress::weeklyMission().GetRewardByIndex(0)->IsGated = true;
}

void ShowWeek(Studio& studio, std::string_view suffix) {
    // A fresh week: every mission in play, one of them with nowhere to go.
    WeeklyMissions_Manager::Instance().CheckTime();
    Ui().Categories->CategoryPress(Types::missions);
    studio.Photograph(fmt::format("week/missions_fresh_{}", suffix));
    Ui().Categories->CategoryPress(Types::none);
    PlayHalfAWeek();
    Ui().Categories->CategoryPress(Types::missions);
    studio.Photograph(fmt::format("week/missions_{}", suffix));
    Progress::game().VIP_Active = true;
    Ui().WeeklyMission->Show();
    studio.Photograph(fmt::format("week/missions_vip_{}", suffix));
    Progress::game().VIP_Active = false;

    // The second step goes to the stage, with the card's car over it.
    Ui().WeeklyMission->WeeklyMission_TopRewards->Rewards[1]->btnTakeReward->Click();
    studio.Photograph(fmt::format("week/step_reward_{}", suffix), 1.4f);
    RewardUnboxingController::Instance()->TakeRewardPress(false);
    studio.RunSeconds(1.5f);

    // A week-end of a gold box takes the steps still waiting, shows them, and leaves the window on the next week.
    Progress::weeklyMission().PointsCurrent = 400;
    Progress::weeklyMission().WeekEndReward_Index = 2;
    Ui().WeeklyMission->Show();
    studio.RunSeconds(0.2f); // the window fills a frame later
    Ui().WeeklyMission->WeeklyMission_TopRewards->Rewards.back()->btnTakeReward->Click();
    studio.RunSeconds(1);
    for (int i = 0; i < 4 && RewardUnboxingController::IsPresenting(); ++i) {
        studio.Photograph(fmt::format("week/week_end_{}_{}", i + 1, suffix), 1.2f);
        RewardUnboxingController::Instance()->TakeRewardPress(false);
    }
    studio.RunSeconds(1.5f);
    studio.Photograph(fmt::format("week/next_week_{}", suffix));
    Ui().Categories->CategoryPress(Types::none);
}

// The next day is taken at once, stands large in the window, and is handed to the stage, where all is taken.
void TakeNextDay(Studio& studio, std::string_view big, std::string_view stage) {
    Ui().DailyBonus->ContinueDailyBonus_Successfuly(true);
    studio.Photograph(big, 0.8f);
    studio.Photograph(stage, 2.0f);
    while (RewardUnboxingController::IsPresenting()) {
        RewardUnboxingController::Instance()->TakeRewardPress(false);
        studio.RunSeconds(1.5f);
    }
}

// The next day of the cycle on offer, after two days taken; that day's box, then a day that is no box.
void ShowDays(Studio& studio, std::string_view suffix) {
    Ui().Categories->CategoryPress(Types::daily_bonus);
    studio.Photograph(fmt::format("week/daily_{}", suffix));
    TakeNextDay(studio, fmt::format("week/daily_taken_{}", suffix), fmt::format("week/daily_stage_{}", suffix));
    studio.Photograph(fmt::format("week/daily_after_{}", suffix), 0.5f);
    TakeNextDay(studio, fmt::format("week/daily_big_{}", suffix), fmt::format("week/daily_big_stage_{}", suffix));
    Ui().Categories->CategoryPress(Types::none);
}

void ShowAll(Studio& studio, std::string_view suffix) {
    OpenMap(studio);
    ShowDays(studio, fmt::format("en{}", suffix));
    ShowWeek(studio, fmt::format("en{}", suffix));
    Localization::LoadLanguage("de-DE");
    ShowDays(studio, fmt::format("de{}", suffix));
    ShowWeek(studio, fmt::format("de{}", suffix));
}

const Registered<Exhibit> kWide("week/wide", {[](Studio& studio) { ShowAll(studio, ""); }});
const Registered<Exhibit> kNarrow("week/narrow", {[](Studio& studio) { ShowAll(studio, "_4x3"); }, 1024, 768});

} // namespace
} // namespace gm::lab
