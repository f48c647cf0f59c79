// The map's tutorial hints stand beside the control that their step waits for, wherever the map's layout puts it.

#include "content/panels/tutorial/hint_placer.h"
#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

float DistanceTo(Rect rect, Vec2 point) {
    const Vec2 outside{std::max({rect.Min.x - point.x, point.x - rect.Max.x, 0.f}),
                       std::max({rect.Min.y - point.y, point.y - rect.Max.y, 0.f})};
    return outside.Length();
}

std::string ToString(Rect r) {
    return fmt::format("({},{})-({},{})", r.Min.x, r.Min.y, r.Max.x, r.Max.y);
}

class HintPlacement : public MapTest {
protected:
    // The hint part on screen.
    static const HintPlacer::Card& CardShown() {
        const Ref<HintPlacer> placer = FindComponent<HintPlacer>();
        const int part = placer->State->StateAnimator->GetInt("part");
        return placer->Cards.at(static_cast<std::size_t>(part));
    }

    // The card stands clear of the control, with its arrow between the two, pointing at the control.
    static void ExpectPointsAt(Rect control, const std::string& what) {
        const HintPlacer::Card& card = CardShown();
        const Rect plate = card.Plate->ScreenRect();
        EXPECT_FALSE(plate.Overlaps(control)) << what << ": the card covers it";
        ASSERT_TRUE(card.Arrow && card.Arrow->node().IsActive()) << what << ": the card has no arrow";
        const Rect arrow = card.Arrow->ScreenRect();
        const Vec2 tip = arrow.Center();
        const float size = std::min(arrow.Width(), arrow.Height());
        EXPECT_LT(DistanceTo(plate, tip), size) << what << ": the arrow has left its card";
        EXPECT_LT(DistanceTo(control, tip), size * 1.5f) << what << ": the arrow is far from it";
        // The arrow is drawn pointing down, and turned anticlockwise.
        const float turn = card.Arrow->node().LocalEuler().z / kRadToDeg;
        const Vec2 way{std::sin(turn), -std::cos(turn)};
        bool hits = false;
        for (float along = 0; along < size * 4 && !hits; along += 2)
            hits = control.Contains(tip + way * along);
        EXPECT_TRUE(hits) << what << ": the arrow points past it";
    }

    static Rect RectOf(const Node& node) { return node.Get<Widget>()->ScreenRect(); }

    // The control on screen whose path ends so.
    static Node& Named(std::string_view path) {
        const Ref<Node> found = FindNodeWhere([path](const Node& node) { return node.Path().ends_with(path); });
        if (!found)
            throw std::runtime_error(fmt::format("nothing on screen is named {}", path));
        return *found;
    }
};

TEST_F(HintPlacement, TheDailyBonusStepsPointAtTheirButtons) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kDailyBonus;
    OpenMap();
    const Rect daily = ui().node().FindDescendant("DAILY_open")->Get<Widget>()->ScreenRect();
    ExpectPointsAt(daily, "the daily button");
    person.Tap("DAILY_open");
    RunSeconds(1);
    const Rect firstDay = ui().DailyBonus->UI_ItemDailyBonuses.front()->Btn->node().Get<Widget>()->ScreenRect();
    ExpectPointsAt(firstDay, "the first day");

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

// The way from the map into the garage and back, on a computer's screen, a wide phone and a tall one: each hint
// points at its control and keeps clear of the car's card and of the tiers that the upgrade has just moved.
TEST_F(HintPlacement, TheFirstGarageVisitsHintsPointAtTheirControlsOnEveryScreen) {
    struct BackToTheWindow {
        ~BackToTheWindow() { Screen::Resize(1280, 720); }
    } window;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kCheckGarage;
        OpenMap();
        ExpectPointsAt(RectOf(Named("GARAGE_open")), "the map's garage button");
        person.Tap("GARAGE_open");
        ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
        RunSeconds(3); // the cars' panel comes in
        const auto expectClearOf = [](const Node& node, const char* what) {
            if (node.IsActive())
                EXPECT_FALSE(CardShown().Plate->ScreenRect().Overlaps(RectOf(node)))
                    << "the card covers " << what << " " << ToString(CardShown().Plate->ScreenRect()) << " "
                    << ToString(RectOf(node));
        };
        ASSERT_EQ(Game::Instance().Tutorial_StateID, tutorial::kTuneYourCar);
        ExpectPointsAt(RectOf(Named("categories/TUNING")), "the tuning tab");
        expectClearOf(Named("stat_lines"), "the car's stats");
        person.Tap("categories/TUNING");
        RunSeconds(1.5f);
        ASSERT_EQ(Game::Instance().Tutorial_StateID, tutorial::kImproveYourCar);
        const Garage_UI_Upgrade& tiers = *Garage_Controller::Instance()->UI->UpgradeTiers;
        ExpectPointsAt(RectOf(tiers.Upgrade_But->node()), "the upgrade button");
        person.Tap("upgrade_resources");
        RunSeconds(1.5f);
        ASSERT_EQ(Game::Instance().Tutorial_StateID, tutorial::kBackToTheMap);
        ExpectPointsAt(RectOf(Named("MAP")), "the map button");
        for (const Ref<Garage_UI_Upgrade_LevelsBut>& tier : tiers.UpgradeButs)
            expectClearOf(tier->But->node(), tier->node().Path().c_str());
        expectClearOf(Named("stat_lines"), "the car's stats");
    }
}

// A map started between the gift's take and the garage, as after a relaunch there, has no gift's hint to go on with:
// it shows the last part on its own, pointing at the garage.
TEST_F(HintPlacement, AfterARelaunchWithTheGiftTakenTheHintPointsAtTheGarage) {
    for (const int step : {9, 10}) {
        SCOPED_TRACE(step);
        Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = step;
        OpenMap();
        RunSeconds(1);
        EXPECT_TRUE(person.Sees("OPEN IT IN THE GARAGE"));
        ExpectPointsAt(RectOf(Named("GARAGE_open")), "the map's garage button");
    }
}

// The second stage's hint says what is true: a player who lost the first stage is sent to the level again.
TEST_F(HintPlacement, TheSecondStagesHintFollowsTheFirstStagesOutcome) {
    for (const auto& [stagesWon, hint] : {std::pair{0, "TAP THE FIRST LEVEL"}, std::pair{1, "ON TO THE NEXT STAGE"}}) {
        SCOPED_TRACE(hint);
        Progress::levels().GetLevel(1, 1)->StageCurrent = stagesWon;
        Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kSecondStage;
        OpenMap();
        RunSeconds(1);
        EXPECT_TRUE(person.Sees(hint));
    }
}

// The gadget's step comes first with the second stage still to play: its hint sends the player to the briefing's PLAY,
// and the gadget is announced only once the stage is won.
TEST_F(HintPlacement, BeforeTheSecondStageTheHintPointsAtPlay) {
    Progress::levels().GetLevel(1, 1)->StageCurrent = 1;
    Progress::gadgets().GetGadget(6)->ContetUnlocked_Showed = true; // announced on the way back from the first stage
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kSecondStage;
    OpenMap();
    person.TapAt(ScreenPointOf(1, 1));
    RunSeconds(1);
    ASSERT_EQ(Game::Instance().Tutorial_StateID, tutorial::kNewGadget);
    EXPECT_TRUE(person.Sees("PLAY!"));
    EXPECT_FALSE(person.Sees("A NEW GADGET IS WAITING"));
    ExpectPointsAt(RectOf(ui().Brieffing->PlayLevel_But->node()), "the briefing's play");
}

// A map that starts at the gadget's step with the second stage still to play, after a lost stage or a relaunch,
// announces the gadget as after a won one, and its hint then sends the player to the garage, not nowhere.
TEST_F(HintPlacement, AfterALostSecondStageTheGadgetIsAnnouncedAndTheHintPointsAtTheGarage) {
    Progress::levels().GetLevel(1, 1)->StageCurrent = 1;
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kNewGadget;
    OpenMap();
    ASSERT_TRUE(RunUntil([this] { return person.Sees("A NEW GADGET IS WAITING"); }));
    EXPECT_FALSE(person.Sees("PLAY!"));
    ASSERT_TRUE(RunUntil([] { return Game::Instance().Tutorial_StateID == tutorial::kGadgetAnnounced; }, 12));
    RunSeconds(1);
    EXPECT_TRUE(person.Sees("OPEN THE GARAGE"));
    ExpectPointsAt(RectOf(Named("GARAGE_open")), "the map's garage button");
}

// The new gadget's BUY and FIT open inside the list, which the tutorial holds still: the pick brings them into view.
TEST_F(HintPlacement, TheNewGadgetsButtonsAreInViewWithTheHintBesideThem) {
    Progress::Game& game = Progress::game();
    game.Tutorial_StateID = tutorial::kNewGadget; // stored by the map, which waives the gadget's stars
    Game::Instance().Tutorial_StateID = tutorial::kTuning;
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
        ExpectPointsAt(RectOf(button->node()), path);
        EXPECT_FALSE(CardShown().Plate->ScreenRect().Overlaps(RectOf(info.Name_Text->node()))) << "the name is in view";
        person.Tap(path);
        RunSeconds(1);
    }
    EXPECT_EQ(Game::Instance().Tutorial_StateID, tutorial::kExitGarage);
}

// German has the longest lines: the card by an upgrade button keeps clear of the price, whether the tier is paid with
// resources (the garage tutorial's step) or with cards (their own hint, once the car has cards enough).
TEST_F(HintPlacement, TheUpgradeHintsKeepClearOfThePriceInGerman) {
    struct BackToEnglish {
        ~BackToEnglish() { Localization::LoadLanguage(Localization::kDefaultLanguage); }
    } english;
    for (const bool byCards : {false, true}) {
        SCOPED_TRACE(byCards ? "with cards" : "with resources");
        Localization::LoadLanguage(Localization::kDefaultLanguage);
        Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID =
            byCards ? GameConstants::instance().TutorialStateMax : 2;
        Progress::game().Tutorial_CardsUpgrades_Compleate = !byCards;
        Progress::Cars::Car& car = *Progress::cars().GetCurrentCar();
        car.ActiveLevel_Upgrade = byCards ? 1 : 0;
        car.UpgradeCards_Count = byCards ? 4 : 0;
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
        ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
        Localization::LoadLanguage("de-DE");
        RunSeconds(1);
        person.Tap("categories/TUNING");
        RunSeconds(1.5f);
        const Garage_UI_Upgrade& tiers = *Garage_Controller::Instance()->UI->UpgradeTiers;
        if (byCards) {
            person.Tap("cards_tutorial_next"); // past the card that says why
            RunSeconds(0.5f);
        } else {
            ASSERT_EQ(Game::Instance().Tutorial_StateID, tutorial::kImproveYourCar);
        }
        const Rect card = CardShown().Plate->ScreenRect();
        const Garage_UI_Upgrade_Prices& prices = *tiers.Prices;
        int shown = 0;
        for (const Ref<Garage_UI_Upgrade_Item_Resource>& price :
             {prices.ItmRes_Alloy, prices.ItmRes_Chems, prices.ItmRes_Energycell, prices.ItmRes_Electronics,
              prices.ItmRes_Rubies, Ref<Garage_UI_Upgrade_Item_Resource>(prices.itmCard)}) {
            if (!price->node().IsActive())
                continue;
            ++shown;
            EXPECT_FALSE(card.Overlaps(price->node().Get<Widget>()->ScreenRect())) << price->node().Path();
        }
        EXPECT_GT(shown, 0) << "the tier has a price";
        const Ref<Button> upgrade = byCards ? tiers.BtnUpgradeByCards : tiers.Upgrade_But;
        ExpectPointsAt(RectOf(upgrade->node()), "the upgrade button");
    }
}

// Windows opened over the hint's control: it is out of sight behind each and back once they are closed.
TEST_F(HintPlacement, TheHintStepsBehindAWindowOverItsControl) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kCheckGarage;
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
