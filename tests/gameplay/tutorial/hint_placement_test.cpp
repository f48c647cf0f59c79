// The map's tutorial hints stand beside the control that their step waits for, wherever the map's layout puts it.

#include "content/panels/tutorial/hint_placer.h"
#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/widget.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"

namespace gm {
namespace {

class HintPlacement : public MapTest {
protected:
    // The card of the hint part on screen.
    static Rect CardShown() {
        const Ref<HintPlacer> placer = FindComponent<HintPlacer>();
        const int part = placer->State->StateAnimator->GetInt("part");
        return placer->Cards.at(static_cast<std::size_t>(part)).Plate->ScreenRect();
    }

    // A few pixels apart, with the card's middle level with the control (beside it) or over it (above or below).
    static void ExpectBeside(Rect card, Rect control, const char* what) {
        const float gapX = std::max(card.Min.x - control.Max.x, control.Min.x - card.Max.x);
        const float gapY = std::max(card.Min.y - control.Max.y, control.Min.y - card.Max.y);
        EXPECT_LT(std::max(gapX, gapY), 40) << what << ": the card is far from it";
        const bool isBeside = gapX > gapY;
        const float middle = isBeside ? card.Center().y : card.Center().x;
        const float from = isBeside ? control.Min.y : control.Min.x, to = isBeside ? control.Max.y : control.Max.x;
        EXPECT_TRUE(middle > from && middle < to) << what << ": the card is off to one side of it";
    }
};

TEST_F(HintPlacement, TheDailyBonusStepsPointAtTheirButtons) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = 7;
    OpenMap();
    const Rect daily = ui().node().FindDescendant("DAILY_open")->Get<Widget>()->ScreenRect();
    ExpectBeside(CardShown(), daily, "the daily button");
    person.Tap("DAILY_open");
    RunSeconds(1);
    const Rect firstDay = ui().DailyBonus->UI_ItemDailyBonuses.front()->Btn->node().Get<Widget>()->ScreenRect();
    ExpectBeside(CardShown(), firstDay, "the first day");

    // The take closes the window by itself a moment later, as the bar would: its button is released, and one press
    // opens the window again.
    person.Tap("day_1");
    RunSeconds(3);
    EXPECT_FALSE(ui().DailyBonus->IsShowed());
    for (const Ref<Map_UI_Categories_Button>& button : ui().Categories->Buts)
        EXPECT_FALSE(button->IsSelected());
    person.Tap("DAILY_open");
    RunSeconds(1);
    EXPECT_TRUE(ui().DailyBonus->IsShowed());
}

// The second stage's hint says what is true: a player who lost the first stage is sent to the level again.
TEST_F(HintPlacement, TheSecondStagesHintFollowsTheFirstStagesOutcome) {
    for (const auto& [stagesWon, hint] : {std::pair{0, "TAP THE FIRST LEVEL"}, std::pair{1, "ON TO THE NEXT STAGE"}}) {
        SCOPED_TRACE(hint);
        Progress::levels().GetLevel(1, 1)->StageCurrent = stagesWon;
        Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = 14;
        OpenMap();
        RunSeconds(1);
        EXPECT_TRUE(person.Sees(hint));
    }
}

// The new gadget's BUY and FIT open inside the list, which the tutorial holds still: the pick brings them into view.
TEST_F(HintPlacement, TheNewGadgetsButtonsAreInViewWithTheHintBesideThem) {
    Progress::Game& game = Progress::game();
    game.Tutorial_StateID = 15; // stored by the map, which waives the gadget's stars
    Game::Instance().Tutorial_StateID = 17;
    game.Tutorial_CardsUpgrades_Compleate = true; // its own hint would come in between
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
    RunSeconds(1);
    for (const char* opener : {"categories/TUNING", "upgrade/EQUIP", "gadgets_6"}) {
        person.Tap(opener);
        RunSeconds(1.5f);
    }
    const Garage_UI_Equipment& equipment = *Garage_Controller::Instance()->UI->Equipment;
    const Garage_UI_Equipment_Info& info = *equipment.EquipmentsGadgets->InfoPanel;
    const Garage_ScrollController& list = *equipment.ScrollController;
    const Rect view = list.scroll->node().Get<Widget>()->ScreenRect();
    for (const Garage_ScrollController::GatgetsScroll& heading : list.GatgetsPosInScroll) {
        if (heading.SectorType == Gadgets_GetInfos::Types::Gadgets)
            EXPECT_LE(heading.GatgetRectTransform->ScreenRect().Max.y, view.Max.y) << "the gadgets' heading is in view";
    }
    for (const Ref<Button>& button : {info.Buy_But, info.Equip_But}) {
        const std::string path = button->node().Path();
        ASSERT_TRUE(person.CanPress(path)) << path << " is in view\n" << person.DescribeWidgets();
        ExpectBeside(CardShown(), button->node().Get<Widget>()->ScreenRect(), path.c_str());
        person.Tap(path);
        RunSeconds(1);
    }
    EXPECT_EQ(Game::Instance().Tutorial_StateID, 22);
}

// German has the longest lines: the card beside the upgrade button stays between it and the price.
TEST_F(HintPlacement, TheUpgradeHintKeepsClearOfThePriceInGerman) {
    struct BackToEnglish {
        ~BackToEnglish() { Localization::LoadLanguage(Localization::kDefaultLanguage); }
    } english;
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = 2;
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
    Localization::LoadLanguage("de-DE");
    RunSeconds(1);
    person.Tap("categories/TUNING");
    RunSeconds(1.5f);
    ASSERT_EQ(Game::Instance().Tutorial_StateID, 3);
    const Rect card = CardShown();
    const Garage_UI_Upgrade_Prices& prices = *Garage_Controller::Instance()->UI->UpgradeTiers->Prices;
    int shown = 0;
    for (const auto& price : {prices.ItmRes_Alloy, prices.ItmRes_Chems, prices.ItmRes_Energycell,
                              prices.ItmRes_Electronics, prices.ItmRes_Rubies, prices.itmCard}) {
        if (!price->node().IsActive())
            continue;
        ++shown;
        EXPECT_FALSE(card.Overlaps(price->node().Get<Widget>()->ScreenRect())) << price->node().Path();
    }
    EXPECT_GT(shown, 0) << "the tier has a price";
    const Ref<Button> upgrade = Garage_Controller::Instance()->UI->UpgradeTiers->Upgrade_But;
    ExpectBeside(card, upgrade->node().Get<Widget>()->ScreenRect(), "the upgrade button");
}

// Windows opened over the hint's control: it is out of sight behind each and back once they are closed.
TEST_F(HintPlacement, TheHintStepsBehindAWindowOverItsControl) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = 1;
    OpenMap();
    const Ref<Canvas> hint = FindComponent<HintPlacer>()->node().Get<Canvas>();
    ASSERT_TRUE(hint->IsEnabled());
    person.Tap("Settings_Btn");
    RunSeconds(0.5f);
    EXPECT_FALSE(hint->IsEnabled()) << "behind the settings";
    for (const char* window : {"CREDITS", "ACHIEVEMENTS"}) {
        person.Tap(window);
        RunSeconds(0.5f);
        EXPECT_FALSE(hint->IsEnabled()) << "behind " << window;
        person.Back();
        RunSeconds(0.5f);
    }
    person.Back();
    RunSeconds(0.5f);
    EXPECT_TRUE(hint->IsEnabled()) << "back with the map";
    EXPECT_TRUE(person.CanPress("GARAGE_open"));
}

} // namespace
} // namespace gm
