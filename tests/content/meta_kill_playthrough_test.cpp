// Rewards between levels, and a premium purchase, taken by a finger, and the game killed the moment after: no quit
// runs to save them, so what the disk holds by then is all the next start finds. Each must be there, and not to be
// taken again.

#include <filesystem>

#include "content/meta_playthrough.h"
#include "engine/scene/find.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/widgets/item_button.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/premium_shop/shop_sections.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"
#include "gameplay/shop/weekly_missions_manager.h"
#include "gameplay/tutorial/cinema/map_ui_cinema_panel.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "support/purse.h"

namespace fs = std::filesystem;

namespace gm {
namespace {

Purse Everything() {
    Purse purse = PurseNow();
    const Progress::Game& game = Progress::game();
    purse["boxes"] = game.GiftBoxes.Count();
    purse["days"] = game.DaysCollected_DailyBonus;
    purse["cinema panels"] = Progress::cinema().CollectedPanelsCount;
    purse["followed"] = game.isSubscribed_YouTube;
    return purse;
}

enum class Reward { DayBonus, WeekEnd, Cinema, FollowUs, GiftBox, ShopKeys };

struct KillCase {
    const char* Name;
    Reward Taken;
};

class Killed : public MetaWeek {
protected:
    // What the kill leaves on the disk: the data folder as it is now, whatever the quit then writes over it.
    void RestartAfterAKill() {
        const fs::path folder = DataFolder(), kept = folder.string() + ".killed";
        fs::remove_all(kept);
        fs::copy(folder, kept, fs::copy_options::recursive);
        RestartGame({}, [&] {
            fs::remove_all(folder);
            fs::rename(kept, folder);
        });
        PastTheTutorial();
    }
};

class KilledAfterATake : public Killed, public testing::WithParamInterface<KillCase> {
protected:
    void Take(Reward reward) {
        switch (reward) {
        case Reward::DayBonus:
            if (Game::currentState != Game::GameState::DailyBonus)
                person.Tap("DAILY");
            RunSeconds(0.6f);
            Press(ui().DailyBonus->UI_ItemDailyBonuses[0]->Btn); // a golden box, straight to the queue
            break;
        case Reward::WeekEnd:
            WeeklyMissions_Manager::Instance().CheckTime();
            Progress::weeklyMission().PointsCurrent = WeeklyMissionsConfig::instance().WeeklyMission_Points;
            person.Tap("WEEKLY");
            RunSeconds(0.6f);
            Press(ui().WeeklyMission->WeeklyMission_TopRewards->Rewards.back()->btnTakeReward);
            break;
        case Reward::Cinema:
            Progress::game().VIP_Active = true; // the video is granted at once
            ui().Cinema->Show(Map_UI_Cinema::Tab::cinema);
            RunSeconds(1);
            Press(ui().Cinema->Panels[0]->TakeReward_VIP_Btn);
            break;
        case Reward::FollowUs:
            Press(UI_TopPane::Instance()->Settings_Btn);
            RunSeconds(1);
            Press(ui().Settings->FollowUs_But);
            RunSeconds(1);
            Press(FindComponent<UI_FollowUs>()->itmBtn_YouTube->btnStateActive);
            break;
        case Reward::GiftBox:
            Progress::game().GiftBoxes.Add(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
            Progress::game().SetIsUnlockedCurrentGiftBox(true);
            OpenGifts();
            Press(GiftBoxUnlockPanel::Instance()->btnOpen);
            break;
        case Reward::ShopKeys:
            Map_PremiumShop::Instance()->Show(Map_PremiumShop::Sections::resources);
            RunSeconds(1);
            Press(Map_PremiumShop::Instance()->sectionResources->PremiumItem_SilverKey->But);
            break;
        }
        RunSeconds(1);
        TakeEverything();
        RunFrames(1);
    }
};

TEST_P(KilledAfterATake, TheTakeIsOnTheDiskAtOnce) {
    OpenMap();
    const Reward reward = GetParam().Taken;
    const Purse start = Everything();
    Take(reward);
    const Purse taken = Everything();
    ASSERT_NE(taken, start) << "the take paid nothing";
    RestartAfterAKill();
    EXPECT_EQ(Changes(taken, Everything()), Purse{}) << "what the kill lost";
    if (reward == Reward::DayBonus)
        EXPECT_FALSE(DailyBonusRules::IsCurrentDayCanGet());
    if (reward == Reward::WeekEnd)
        EXPECT_FALSE(WeeklyMissions_Manager::Instance().CanGetLast());
}

const KillCase kKills[] = {
    {"DayBonus", Reward::DayBonus}, {"WeekEnd", Reward::WeekEnd}, {"Cinema", Reward::Cinema},
    {"FollowUs", Reward::FollowUs}, {"GiftBox", Reward::GiftBox}, {"ShopKeys", Reward::ShopKeys},
};

INSTANTIATE_TEST_SUITE_P(Each, KilledAfterATake, testing::ValuesIn(kKills),
                         [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.Name); });

// The briefing plays a won stage's change once: back on the map, killed once it has played, the game's next start
// shows the stage to play next at once, not the won one again until a level is started.
TEST_F(Killed, AStageChangeShownInTheBriefingIsNotShownAgain) {
    Progress::Levels& levels = Progress::levels();
    auto& first = *levels.GetLevel(1, 1);
    first.StageCurrent = first.StageMax = 1;
    first.StageNextAnim = true; // stage 1 just won
    levels.LastLoad_Pack = levels.LastLoad_Level = 1;
    OpenMap(); // which opens the level's briefing
    RunSeconds(3);
    ASSERT_TRUE(ui().Brieffing->IsShowed());
    RestartAfterAKill();
    EXPECT_FALSE(Progress::levels().GetLevel(1, 1)->StageNextAnim);
}

} // namespace
} // namespace gm
