// A week of the game between levels, played by a finger, with the game quit and started again a day later each time.

#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widget.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/offers/special_offer_kinds.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/premium_shop/shop_sections.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

class MetaWeek : public SavedGameTest {
protected:
    MetaWeek() { PastTheTutorial(); }

    static void PastTheTutorial() {
        Progress::Game& game = Progress::game();
        game.Tutorial_StateID = Game::Instance().Tutorial_StateID = GameConstants::instance().TutorialStateMax;
        game.Tutorial_Players_CinematicShowed = true;
        game.Tutorial_RocketDestroy_Cinematic_Compleate = true;
        game.RateUs_Shows = 1;
    }

    void OpenMap() {
        Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
        ASSERT_TRUE(RunUntilScene("map_v2"));
        RunSeconds(1.5f);
    }

    // The game is quit and started again on the same save, a day later unless told otherwise.
    void NextDay(double hours = 24) {
        Progress::instance().Save();
        RestartGame(TimeSpan::FromHours(hours));
        PastTheTutorial();
        OpenMap();
    }

    static Ref<Map_PremiumShop_SpecialOffer_VIP> VipTile() {
        for (const auto& tile : Map_PremiumShop::Instance()->specialOffersManager->Tiles())
            if (tile->Type() == ShopItemType::VIP)
                return tile.As<Map_PremiumShop_SpecialOffer_VIP>();
        return nullptr;
    }

    // Waits until the player sees the button, then taps it.
    void Press(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        std::optional<Vec2> point;
        const auto pressable = [&] {
            for (const Pressable& widget : FindPressables())
                if (widget.Target == &button->node() && !widget.Covered && widget.Interactable)
                    point = widget.TapPoint;
            return point.has_value();
        };
        ASSERT_TRUE(RunUntil(pressable, 5)) << button->node().Path() << "\n" << person.DescribeWidgets();
        person.TapAt(*point);
    }

    // Takes every reward on the stage, with the back key tried in between.
    void TakeEverything() {
        const auto presenter = RewardUnboxingController::Instance();
        while (RewardUnboxingController::IsPresenting()) {
            person.Back();
            ASSERT_TRUE(RewardUnboxingController::IsPresenting()) << "the back key left a presentation";
            if (presenter->CurrentReward())
                Press(presenter->TakePanel->BtnTake);
            else
                RunSeconds(0.2f);
        }
    }

    static Map_UI& ui() { return *Map_Controller::Instance()->UI; }

    Player person{*this};
};

TEST_F(MetaWeek, SevenDailyBonusesAreTakenOneADayAndTheCommonItemsAreDrawnAnew) {
    OpenMap();
    std::vector<int> firstDraw;
    for (const auto& item : Progress::premShop().Resources_CommonItems)
        firstDraw.push_back(item.ID);
    int expectedRubies = Progress::game().Currency;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const auto* bonus = DailyBonusRules::OfferedBonus(day);
        // The map may open the bonus by itself when one is waiting.
        if (Game::currentState != Game::GameState::DailyBonus)
            person.Tap("DAILY");
        RunSeconds(0.6f);
        const Ref<Button> today = ui().DailyBonus->UI_ItemDailyBonuses[std::size_t(day - 1)]->Btn;
        Press(today);
        person.TapAt(today->node().Get<Widget>()->ScreenRect().Center()); // a double tap
        RunSeconds(1);
        TakeEverything();
        EXPECT_EQ(Progress::game().DaysCollected_DailyBonus, day);
        if (bonus && bonus->BonusType == DailyBonusRules::Bonus::Type::Ruby)
            expectedRubies += bonus->Count;
        EXPECT_EQ(Progress::game().Currency, expectedRubies);
        NextDay();
    }
    std::vector<int> lastDraw;
    for (const auto& item : Progress::premShop().Resources_CommonItems)
        lastDraw.push_back(item.ID);
    EXPECT_EQ(lastDraw.size(), 4u);
    EXPECT_NE(lastDraw, firstDraw) << "a week of days draws the common items anew";
}

TEST_F(MetaWeek, AnOfferPopsUpOnceOnTheMapAndExpiresAfterItsTime) {
    GameConstants::instance().needStarsToCanShowSpecOffers = 0;
    ASSERT_TRUE(Progress::premShop().TryAddProgressSpecOffer(ShopItemType::weevil_Pack));
    const int hours = Progress::premShop().GetSpecOfferCached(ShopItemType::weevil_Pack)->hourToHide;
    OpenMap();
    const auto popUp = [] { return Map_PremiumShop::Instance()->specialOffersManager->pnlNewSpecOffer; };
    ASSERT_TRUE(RunUntil([&] { return popUp()->IsShowed(); }, 10));
    RunSeconds(popUp()->timeToCanCloseSpecOffer); // it cannot be closed at once
    Press(popUp()->btnHide);
    RunSeconds(0.5f);
    EXPECT_FALSE(popUp()->IsShowed());
    const auto badge = [] { return Map_UI_SpecOffer_Small_Controller::Instance(); };
    EXPECT_EQ(badge()->Offers(), std::vector{ShopItemType::weevil_Pack});

    NextDay(1);
    RunSeconds(1.5f);
    EXPECT_FALSE(popUp()->IsShowed()) << "it pops up once";
    EXPECT_TRUE(badge()->IsShown());

    NextDay(hours);
    RunSeconds(1.5f);
    EXPECT_TRUE(badge()->Offers().empty());
    EXPECT_FALSE(badge()->IsShown());
    for (const auto& tile : Map_PremiumShop::Instance()->specialOffersManager->Tiles())
        EXPECT_NE(tile->Type(), ShopItemType::weevil_Pack);
}

TEST_F(MetaWeek, VipTakenInTheShopStartsIsExtendedAndEndsAfterItsTime) {
    const int period = Progress::premShop().GetSpecOfferCached(ShopItemType::VIP)->hourToHide;
    ASSERT_GE(period, 24);
    OpenMap();
    person.Tap("SHOP");
    RunSeconds(1);
    Press(VipTile()->But);
    ASSERT_TRUE(Progress::game().VIP_Active);
    const DateTime started = Progress::game().VIP_BuyTime;
    RunSeconds(0.5f);
    Press(VipTile()->btnBuy_WhenActive);
    EXPECT_EQ(Progress::game().VIP_BuyTime, started.AddHours(period));

    NextDay(1.5 * period);
    EXPECT_TRUE(Progress::game().VIP_Active) << "two periods were taken";
    NextDay(period);
    EXPECT_FALSE(Progress::game().VIP_Active);
}

} // namespace
} // namespace gm
