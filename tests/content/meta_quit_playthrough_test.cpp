// Rewards on the stage when the game is quit, by a finger: whatever was on its way is credited once, and what paid
// for it cannot be taken again after the restart.

#include <string>

#include "content/meta_playthrough.h"
#include "engine/ui/widget.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/premium_shop/shop_sections.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"
#include "gameplay/shop/weekly_missions_manager.h"
#include "support/purse.h"

namespace gm {
namespace {

using Counts = Purse;

// Everything a reward between levels can change, by name.
Counts Everything() {
    Counts counts = PurseNow();
    counts["boxes"] = Progress::game().GiftBoxes.Count();
    counts["days"] = Progress::game().DaysCollected_DailyBonus;
    return counts;
}

enum class Source { DayBonus, WeekEnd, ShopCard };

struct QuitCase {
    const char* Name;
    Source From;
    int TakenBeforeQuit; // rewards taken by the button before the quit
};

class QuitWithRewardsOnStage : public MetaWeek, public testing::WithParamInterface<QuitCase> {
protected:
    // Brings the save to the moment before the press.
    void Prepare(Source source) {
        OpenMap();
        if (source == Source::DayBonus) {
            TakeToday(1); // a box, which goes to the queue
            NextDay();
        }
        if (source == Source::WeekEnd) {
            WeeklyMissions_Manager::Instance().CheckTime();
            Progress::weeklyMission().PointsCurrent = WeeklyMissionsConfig::instance().WeeklyMission_Points;
        }
    }

    // Presses what hands rewards to the stage, twice in a row, and waits for the first on show.
    void PressTwice(Source source) {
        Ref<Button> button;
        switch (source) {
        case Source::DayBonus:
            OpenDailyBonus();
            button = ui().DailyBonus->UI_ItemDailyBonuses[1]->Btn;
            break;
        case Source::WeekEnd:
            person.Tap("WEEKLY");
            RunSeconds(0.6f);
            button = ui().WeeklyMission->WeeklyMission_TopRewards->Rewards.back()->btnTakeReward;
            break;
        case Source::ShopCard:
            person.Tap("SHOP");
            RunSeconds(1);
            person.Tap("CARDS");
            RunSeconds(1);
            button = Map_PremiumShop::Instance()->sectionCards->PremiumItems[0]->But;
            break;
        }
        Press(button);
        person.TapAt(button->node().Get<Widget>()->ScreenRect().Center());
        const auto presenter = RewardUnboxingController::Instance();
        ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }, 5));
    }

    // What the press pays, whenever the game is quit.
    static Counts Expected(Source source) {
        switch (source) {
        case Source::DayBonus: return {{"days", 1}, {"rubies", 250}};
        // Both silver boxes and both card steps of the line, then the week's car.
        case Source::WeekEnd: return {{"boxes", 2}, {"cards 0", 3}, {"cards 1", 4}, {"car 8", 1}};
        case Source::ShopCard: {
            const auto& card = PremiumShopConfig::instance().CardsPremium.front();
            return {{"cards " + std::to_string(card.CarId), card.Quantity}};
        }
        }
        return {};
    }

    // Whether the press could pay again.
    bool CanTakeAgain(Source source) {
        switch (source) {
        case Source::DayBonus: return DailyBonusRules::IsCurrentDayCanGet();
        case Source::WeekEnd: return WeeklyMissions_Manager::Instance().CanGetLast();
        case Source::ShopCard: return false; // premium tiles are free and may be taken again
        }
        return false;
    }

    void OpenDailyBonus() {
        // The map may open the bonus by itself when one is waiting.
        if (Game::currentState != Game::GameState::DailyBonus)
            person.Tap("DAILY");
        RunSeconds(0.6f);
    }

    void TakeToday(int day) {
        OpenDailyBonus();
        Press(ui().DailyBonus->UI_ItemDailyBonuses[std::size_t(day - 1)]->Btn);
        RunSeconds(1);
        TakeEverything();
        person.Back();
        RunSeconds(0.6f);
    }

    // Takes that many rewards by the button, each once it is on show.
    void Take(int rewards) {
        const auto presenter = RewardUnboxingController::Instance();
        for (int i = 0; i < rewards; ++i) {
            ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }, 5)) << "reward " << i;
            Press(presenter->UI_TakePanel->BtnTake);
            RunSeconds(0.3f);
        }
    }
};

TEST_P(QuitWithRewardsOnStage, CreditsEachRewardOnce) {
    const QuitCase& quit = GetParam();
    Prepare(quit.From);
    const Counts before = Everything();
    PressTwice(quit.From);
    Take(quit.TakenBeforeQuit);
    person.Back();

    RestartGame();
    PastTheTutorial();
    EXPECT_EQ(Changes(before, Everything()), Expected(quit.From));
    EXPECT_FALSE(CanTakeAgain(quit.From));
    RestartGame();
    EXPECT_EQ(Changes(before, Everything()), Expected(quit.From)) << "a second start credits nothing more";
}

const QuitCase kQuits[] = {
    {"DayBonusOnShow", Source::DayBonus, 0},     {"WeekEndFirstOnShow", Source::WeekEnd, 0},
    {"WeekEndSecondOnShow", Source::WeekEnd, 1}, {"WeekEndLastOnShow", Source::WeekEnd, 2},
    {"ShopCardOnShow", Source::ShopCard, 0},
};

INSTANTIATE_TEST_SUITE_P(AtAnyPoint, QuitWithRewardsOnStage, testing::ValuesIn(kQuits),
                         [](const testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace gm
