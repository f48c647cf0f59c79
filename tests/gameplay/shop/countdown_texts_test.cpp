// The map's countdowns, each read off its own panel as the player sees it.

#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/shop/weekly_missions/weekly_mission_row.h"
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"
#include "gameplay/tutorial/map_ui_cinema.h"

namespace gm {
namespace {

class Countdowns : public MapTest {};

// Half a second more than the time each case reads, so that the frames run meanwhile do not tip it over.
DateTime EndingIn(TimeSpan left) {
    // Callers subtract the whole length of a wait from this to get its start. With 20 minutes left
    // of 24 hours, the start lies 23 hours and 40 minutes back, less the half second.
    return Game::timeNow() + left + TimeSpan::FromSeconds(0.5);
}

TimeSpan Hours(double hours) {
    return TimeSpan::FromHours(hours);
}

// Each case sets a start time in the save, brings up the panel that counts from it and returns the
// label to read. The blank at the end of each expected text is part of it.
TEST_F(Countdowns, EachReadsInItsOwnForm) {
    // Fixed before the map opens, so that the cases can work out their start times from known
    // lengths: 5 hours for the box, 24 for the common items and 12 for a mission.
    LevelsConfig::Instance().BoxOnMap_LifeTime_Hour = 5;
    PremiumShopConfig::instance().HoursToResetCommons = 24;
    using Complexity = WeeklyMissions_Manager::Complexity;
    WeeklyMissionsConfig::instance().TimesToReload = {
        {Complexity::Easy, 12}, {Complexity::Medium, 12}, {Complexity::Hard, 12}};
    OpenMap();
    Progress::Game& game = Progress::game();

    struct Case {
        const char* Name;
        // A function, so that the clock is read when the case's turn comes. Worked out while the
        // list is built, the times would lose the half second to the frames of earlier cases.
        std::function<Ref<Label>()> Open;
        const char* Shown;
    };
    // The cases share one map and one save and run in this order. "next week" depends on it: the
    // week's start and the open panel come from the case before.
    const Case cases[] = {
        {"vip",
         [&] {
             // The VIP time lasts as long as the cached offer says, so the purchase is set that
             // many hours before the wanted end.
             const int hours = Progress::premShop().GetSpecOfferCached(ShopItemType::VIP)->hourToHide;
             game.VIP_Active = true;
             game.VIP_BuyTime = EndingIn(TimeSpan::FromSeconds(45)) - Hours(hours);
             UI_TopPane::Instance()->CheckVIP();
             return UI_TopPane::Instance()->VIP_Text;
         },
         "0M 45S "},
        {"daily bonus",
         [&] {
             game.DaysCollected_DailyBonus = 1;
             game.TimeLastCollected_DailyBonus = EndingIn(TimeSpan::FromMinutes(20)) - Hours(24);
             ui().DailyBonus->Show();
             return ui().DailyBonus->txtTimeLeft;
         },
         "20M 0S "},
        {"common items",
         [&] {
             Progress::premShop().StartTime = EndingIn(Hours(1)) - Hours(24);
             ui().PremiumShop->Show(Map_PremiumShop::Sections::special_offers);
             return ui().PremiumShop->RefreshTimer;
         },
         "1H 0M "},
        {"week's end",
         [&] {
             // A week is 7 * 24 = 168 hours. Eight hours less 30 seconds leave 7:59:30, which
             // reads 7H 59M because the seconds are dropped, not rounded.
             Progress::weeklyMission().TimeStart_Week = EndingIn(Hours(8) - TimeSpan::FromSeconds(30)) - Hours(7 * 24);
             ui().WeeklyMission->Show();
             return ui().WeeklyMission->WeeklyMission_TopRewards->TimeToEndWeek;
         },
         "7H 59M "},
        {"next week",
         [&] {
             // The start of the week is unchanged, so the same 7H 59M remain, now in the form that
             // also shows days.
             Progress::weeklyMission().WeekEnd_RewardGated = true;
             ui().WeeklyMission->CheckLastRewardTaken();
             return ui().WeeklyMission->NextMissionIn_Timer;
         },
         "0D 7H 59M "},
        {"next mission",
         [&] {
             auto& mission = Progress::weeklyMission().Missions[0];
             mission.Complexity = Complexity::Easy;
             mission.Compleate = mission.RewardTaken = mission.Reload = mission.NeedReInit = true;
             // An easy mission waits 12 hours here, so this one started about 4 hours and half a
             // minute ago.
             mission.StartTime = EndingIn(Hours(8) - TimeSpan::FromSeconds(30)) - Hours(12);
             ui().WeeklyMission->Missions[0]->ReInit(false);
             return ui().WeeklyMission->Missions[0]->TimerToReload_Text;
         },
         "NEXT MISSION IN 7H 59M "},
        {"cinema",
         [&] {
             Progress::cinema().StartTime =
                 EndingIn(TimeSpan::FromMinutes(20)) - Hours(CinemaConfig::instance().HoursToResetPanels);
             ui().Cinema->Show(Map_UI_Cinema::Tab::cinema);
             return ui().Cinema->TimeToReset_Text;
         },
         "20M 0S "},
        {"box on a level",
         [&] {
             // Of the box's 5 hours 3:20 are left, so it began 1 hour and 40 minutes ago.
             Progress::levels().BoxOnLevel_StartTime = EndingIn(Hours(3) + TimeSpan::FromMinutes(20)) - Hours(5);
             // The search takes in inactive nodes, as the briefing has not been opened by this
             // test.
             const auto box = FindComponent<Map_UI_Brieffing_BoxOnMap>(Include::Inactive);
             box->Init(10, false);
             return box->Timer_Text;
         },
         "3H 20M "},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.Name);
        const Ref<Label> text = shown.Open();
        // Lets the panels write their timers; the half second from EndingIn covers these frames.
        RunFrames(3);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Text(), shown.Shown);
    }
}

} // namespace
} // namespace gm
