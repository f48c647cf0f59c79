// The garage's ways out by the top pane and the back key, the shop that the garage and the launch pad host, and the
// cards tutorial.

#include "engine/ui/label.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/gift_boxes/gift_box_timer_3d.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_catalog.h"
#include "gameplay/shop/ui_top_pane.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

using State = Game::GameState;
using wired::kGator;

class GarageExits : public GameTest {
protected:
    void Open() {
        Progress::cars().GetCarInfo(Progress::game().CurrentCarId)->Buyed = true;
        Game::LoadScene(Game::Scenes::Garage, State::Garage);
        ASSERT_TRUE(RunUntil([] {
            const Ref<Garage_Controller> garage = Garage_Controller::Instance();
            return garage && garage->LastOpennedCategory != CategrEnum::Types::none &&
                   !garage->UI->IsChangingCategory();
        }));
        RunSeconds(0.5f);
    }
    void Tab(std::string_view name) {
        person.Tap(std::string("categories/") + std::string(name));
        RunSeconds(0.8f);
    }

    Player person{*this};
};

TEST_F(GarageExits, TheBackArrowAndTheBackKeyLeadFromTheSlotsToTheTiersAndThenOut) {
    Progress::game().isSkippedTutorial = false;
    Open();
    for (const bool byKey : {false, true}) {
        Tab("EQUIP");
        ASSERT_EQ(*Game::currentGarageState, Game::GarageState::Slots);
        if (byKey)
            person.Back();
        else
            person.Tap("Back_Btn");
        RunSeconds(1);
        EXPECT_EQ(*Game::currentGarageState, Game::GarageState::TuningCar) << byKey;
        EXPECT_EQ(*Game::currentState, State::Garage);
        RunSeconds(0.5f);
        EXPECT_TRUE(person.CanPress("Exit_Btn")) << "back at the tiers the bar offers the way out";
    }
    // The shop opened over the equipment hands the bar back with its back arrow, not the garage's exit.
    Tab("EQUIP");
    person.Tap("Shop_Btn");
    RunSeconds(0.6f);
    person.Back();
    RunSeconds(1);
    EXPECT_TRUE(person.CanPress("Back_Btn"));
    person.Tap("Back_Btn");
    RunSeconds(1.5f);
    person.Tap("Exit_Btn");
    EXPECT_TRUE(RunUntil([] { return Game::currentState == State::Map && !Garage_Controller::Instance(); }, 10));
}

// The bar's exit acts a frame after the press, and two presses within that frame are one.
TEST_F(GarageExits, TheExitActsAFrameAfterItsPress) {
    Progress::game().isSkippedTutorial = false;
    Open();
    Tab("EQUIP");
    const Ref<UI_TopPane> pane = UI_TopPane::Instance();
    ASSERT_TRUE(pane);
    pane->ExitPress();
    pane->ExitPress();
    RunSeconds(1);
    EXPECT_EQ(*Game::currentGarageState, Game::GarageState::TuningCar);
    EXPECT_EQ(*Game::currentState, State::Garage) << "one step back, not out of the garage";

    pane->ExitPress();
    EXPECT_EQ(*Game::currentGameScene, Game::Scenes::Garage);
    RunFrames();
    EXPECT_EQ(*Game::currentGameScene, Game::Scenes::Map) << "on its way to the map";
    EXPECT_TRUE(RunUntil([] { return Game::currentState == State::Map && !Garage_Controller::Instance(); }, 10));
}

TEST_F(GarageExits, TheBackKeyLeavesTheTestRoomForTheWorkshop) {
    Open();
    Tab("LIBRARY");
    person.Tap("library_Gadget_2");
    RunSeconds(1);
    person.Tap("TEST");
    RunSeconds(0.5f);
    ASSERT_EQ(*Game::currentState, State::TestRoom);
    person.Back();
    RunSeconds(0.5f);
    EXPECT_EQ(*Game::currentState, State::Garage);
    EXPECT_TRUE(person.CanPress("categories/LIBRARY")) << "the workshop's panels answer again";
}

// The "+" opens the scene's own shop over the garage and over the launch pad; back closes it and the scene answers
// again.
TEST_F(GarageExits, ThePlusOpensTheShopInTheGarageAndTheLaunchPadAndBackClosesIt) {
    const std::pair<Game::Scenes, State> scenes[] = {{Game::Scenes::Garage, State::Garage},
                                                     {Game::Scenes::launchPad_v1, State::LaunchPad}};
    for (const auto& [scene, state] : scenes) {
        if (scene == Game::Scenes::Garage)
            Open();
        else
            Game::LoadScene(scene, state);
        ASSERT_TRUE(RunUntil([state] { return Game::currentState == state && Map_PremiumShop::Instance(); }, 10));
        RunSeconds(1);
        person.Tap("Shop_Btn");
        RunSeconds(0.6f);
        EXPECT_EQ(*Game::currentState, State::PremiumShop) << EnumName(state);
        EXPECT_TRUE(Map_PremiumShop::Instance()->IsShown());
        EXPECT_TRUE(UI_TopPane::Instance()->Resources_Obj->IsActive()) << "the bar counts what the shop gives";
        person.Back();
        RunSeconds(0.6f);
        EXPECT_EQ(*Game::currentState, state);
        EXPECT_FALSE(Map_PremiumShop::Instance()->IsShown());
    }
}

// The tier at which a car's card pack goes on offer, bought in the garage, puts that pack in the garage's shop.
TEST_F(GarageExits, ReachingTheCardPackTierPutsThePackOnOffer) {
    Progress::game().CurrentCarId = kGator;
    Progress::game().Stars = 1000;
    Progress::Game& purse = Progress::game();
    purse.Currency = purse.Alloy = purse.Chems = purse.Electronics = purse.Energycell = 1'000'000;
    const auto* pack = PremiumShopConfig::instance().GetSpecOfferByReward_CardCarID(kGator);
    ASSERT_TRUE(pack);
    Open();
    Tab("TUNING");
    const int tier = CarsData::Instance().GetCarData(kGator)->showCarPackOnUpgIndex;
    for (int bought = 0; bought < tier - 1; ++bought) {
        person.Tap("upgrade_resources");
        RunSeconds(0.3f);
    }
    EXPECT_FALSE(Progress::premShop().GetItemVisual_SpecOfferByType(pack->TypeSku)) << "not before its tier";
    person.Tap("upgrade_resources");
    RunSeconds(0.3f);
    ASSERT_EQ(Progress::cars().GetCarInfo(kGator)->ActiveLevel_Upgrade, tier);
    EXPECT_TRUE(Progress::premShop().GetItemVisual_SpecOfferByType(pack->TypeSku));
}

// Cards enough for the next tier start the cards tutorial once: a tap moves its hint on, and the cards button both
// upgrades and ends it.
TEST_F(GarageExits, TheCardsTutorialLeadsToTheCardsButtonOnceASave) {
    Progress::game().CurrentCarId = kGator;
    Progress::cars().GetCarInfo(kGator)->UpgradeCards_Count = 3;
    Progress::game().Tutorial_CardsUpgrades_Compleate = false;
    Open();
    Tab("TUNING");
    EXPECT_TRUE(*Game::isActiveTutorial_CardsUpgrades);
    EXPECT_TRUE(Progress::game().Tutorial_CardsUpgrades_Compleate);
    EXPECT_FALSE(person.CanPress("upgrade_cards")) << "the hint holds the screen until it is tapped";
    person.Tap("cards_tutorial_next");
    RunSeconds(0.3f);
    EXPECT_FALSE(*Game::isActiveTutorial_CardsUpgrades);
    person.Tap("upgrade_cards");
    RunSeconds(0.3f);
    EXPECT_EQ(Progress::cars().GetCarInfo(kGator)->ActiveLevel_Upgrade, 1);
    EXPECT_FALSE(person.CanPress("cards_tutorial_next"));

    Tab("CARS");
    Tab("TUNING");
    EXPECT_FALSE(*Game::isActiveTutorial_CardsUpgrades) << "once a save";
}

// Left by the back key while its first hint is up, the cards tutorial ends with the garage: the map's shop opens
// where it is asked to, not on the cards.
TEST_F(GarageExits, TheCardsTutorialLeftMidwayLetsTheShopOpenWhereAsked) {
    Progress::Game& game = Progress::game();
    game.Tutorial_StateID = GameConstants::instance().TutorialStateMax;
    game.Tutorial_RocketDestroy_Cinematic_Compleate = true;
    game.CurrentCarId = kGator;
    Progress::cars().GetCarInfo(kGator)->UpgradeCards_Count = 3;
    game.Tutorial_CardsUpgrades_Compleate = false;
    Open();
    Tab("TUNING");
    ASSERT_TRUE(*Game::isActiveTutorial_CardsUpgrades);
    person.Back();
    ASSERT_TRUE(RunUntilScene("map_v2"));
    RunSeconds(1);
    Map_PremiumShop::Instance()->Show(Map_PremiumShop::Sections::resources);
    EXPECT_EQ(Map_PremiumShop::Instance()->CurrentSection(), Map_PremiumShop::Sections::resources);
}

// With nothing asked of it, the garage opens on the gifts when the head box can be opened now, by the key it wants,
// and on the cars otherwise.
TEST_F(GarageExits, TheGarageOpensOnTheGiftsWhenAKeyInHandOpensTheHeadBox) {
    using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;
    struct Case {
        bool Queued;
        int SilverKeys, GoldenKeys;
        CategrEnum::Types Opens;
    };
    const Case cases[] = {
        {false, 1, 1, CategrEnum::Types::cars},
        {true, 1, 0, CategrEnum::Types::giftboxes},
        {true, 0, 1, CategrEnum::Types::cars}, // a golden key does not open a silver box
    };
    for (const Case& each : cases) {
        Progress::game().LevelTimePickLockingGiftBox = 100; // an hour's pick-lock: only a key opens it now
        while (!Progress::game().GiftBoxes.empty())
            Progress::game().GiftBoxes.RemoveAt(0);
        if (each.Queued)
            Progress::game().GiftBoxes.Add(Box::Silver);
        Progress::game().SilverKeys = each.SilverKeys;
        Progress::game().GoldenKeys = each.GoldenKeys;
        // Held as a Ref, which reads null once that garage is gone: a new one may take the old one's address.
        const Ref<Garage_Controller> before = Garage_Controller::Instance();
        Game::LoadScene(Game::Scenes::Garage, State::Garage);
        ASSERT_TRUE(RunUntil([before] {
            const Ref<Garage_Controller> garage = Garage_Controller::Instance();
            return !before && garage && garage->LastOpennedCategory != CategrEnum::Types::none;
        }));
        ASSERT_FALSE(Progress::game().IsUnlockedCurrentGiftBox());
        EXPECT_EQ(Garage_Controller::Instance()->LastOpennedCategory, each.Opens)
            << each.Queued << " " << each.SilverKeys << " " << each.GoldenKeys;
    }
}

// A box at the head of the queue brings the shop's unlock panel with the gifts, and only with them. Opening it puts
// the garage's panels away for the presenter, and once every reward is taken the gifts come back with no box left.
// While the box is picked, its countdown floats over the stand too, and it goes when the box opens.
TEST_F(GarageExits, ThePickLockCountsDownOverTheGiftStand) {
    Progress::game().LevelTimePickLockingGiftBox = 100; // past the quick first boxes: an hour's pick-lock
    Progress::game().GiftBoxes.Add(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    Open();
    Tab("GIFTS");
    const Ref<GiftBoxUnlockPanel> unlock = GiftBoxUnlockPanel::Instance();
    ASSERT_TRUE(unlock->Timer3D);
    ASSERT_FALSE(Progress::game().IsUnlockedCurrentGiftBox());
    RunSeconds(1.2f);
    EXPECT_TRUE(unlock->Timer3D->DefaultTimer->IsActive());
    EXPECT_EQ(unlock->Timer3D->txtTimer->Text(), unlock->TxtTimer->Text());
    Progress::game().Time_EndPickLockGiftBox = Game::timeNow();
    ASSERT_TRUE(RunUntil([] { return Progress::game().IsUnlockedCurrentGiftBox(); }, 5));
    RunSeconds(1.2f);
    EXPECT_FALSE(unlock->Timer3D->DefaultTimer->IsActive());
}

// Past the tutorial's first box, the gifts are left as the last reward is taken and opened again once the stage has
// gone, on the box that is now at the head.
TEST_F(GarageExits, PastTheTutorialTheGiftsOpenAgainAfterTheStage) {
    Progress::Game& game = Progress::game();
    game.Tutorial_StateID = GameConstants::instance().TutorialStateMax;
    game.GiftBoxes.Add(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    game.GiftBoxes.Add(GiftBoxesConfig::GiftBox::GiftBox_Type::Silver);
    game.SetIsUnlockedCurrentGiftBox(true);
    Open();
    Tab("GIFTS");
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    presenter->ShowUnboxing();
    for (int left = 1; left > 0;) {
        ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
        left = presenter->RewardsLeft();
        presenter->TakeRewardPress(false);
    }
    EXPECT_EQ(garage->UI->Categories->CurrentCategoryPressed(), CategrEnum::Types::none);
    RunSeconds(1.2f);
    EXPECT_EQ(garage->UI->Categories->CurrentCategoryPressed(), CategrEnum::Types::giftboxes);
    RunSeconds(1);
    EXPECT_EQ(garage->LastOpennedCategory, CategrEnum::Types::giftboxes);
    EXPECT_EQ(*Game::currentGarageState, Game::GarageState::GiftBoxes);
    EXPECT_TRUE(GiftBoxUnlockPanel::Instance()->node().IsActive()) << "the silver box, now at the head";
}

TEST_F(GarageExits, TheGiftsShowTheUnlockPanelAndOpenTheBoxAtTheHeadOfTheQueue) {
    Progress::game().GiftBoxes.Add(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    Open();
    const Ref<GiftBoxUnlockPanel> unlock = GiftBoxUnlockPanel::Instance();
    Tab("CARS");
    EXPECT_FALSE(unlock->node().IsActive());
    Tab("GIFTS");
    ASSERT_TRUE(unlock->node().IsActive());
    ASSERT_TRUE(RunUntil([] { return Progress::game().IsUnlockedCurrentGiftBox(); }, 30));
    RunSeconds(1.2f); // the panel's timer notices within a second
    person.Tap("gift_unlock/GiftBoxUnlock/plate/column/row/OPEN");

    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    EXPECT_FALSE(person.CanPress("categories/CARS")) << "the garage makes way for the stage";
    // Each reward is taken by a tap on the stage; the last one by the take button.
    for (int taps = 0; taps < 20 && RewardUnboxingController::IsPresenting(); ++taps) {
        if (person.CanPress("take panel/button"))
            person.Tap("take panel/button");
        else if (person.CanPress("TAKE"))
            person.Tap("TAKE");
        RunSeconds(0.5f);
    }
    ASSERT_FALSE(RewardUnboxingController::IsPresenting());
    RunSeconds(1.5f);
    EXPECT_TRUE(Progress::game().GiftBoxes.empty());
    EXPECT_FALSE(unlock->node().IsActive());
    EXPECT_TRUE(person.CanPress("categories/CARS"));
    EXPECT_TRUE(person.CanPress("FORGE")) << "the gifts are back";
}

// VIP taken in the garage shows its badge and time left on the bar at once.
TEST_F(GarageExits, VipTakenInTheGarageShowsOnTheBar) {
    Open();
    const Ref<UI_TopPane> pane = UI_TopPane::Instance();
    EXPECT_FALSE(pane->VIP_obj->IsActive());
    ShopCatalog::EnrollmentItemToProgress(ShopItemType::VIP);
    RunSeconds(0.5f);
    ASSERT_TRUE(Progress::game().VIP_Active);
    EXPECT_TRUE(pane->VIP_obj->IsActive());
}

// The ruby counter ends on what the player holds: after a slow count overtaken by a quick one, and after a payment
// made while the bar was off.
TEST_F(GarageExits, TheRubyCounterEndsOnWhatIsHeld) {
    Open();
    const Ref<UI_TopPane> pane = UI_TopPane::Instance();
    const Label& rubies = *pane->Currensy_Text;
    Progress::game().Currency = 202;
    pane->ReInitResources(false);
    RunSeconds(1.5f);
    ASSERT_EQ(rubies.Text(), "202");
    Progress::game().Currency = 150;
    pane->ReInitResources(true);
    Progress::game().Currency = 122;
    pane->ReInitResources(false);
    RunSeconds(2.5f);
    EXPECT_EQ(rubies.Text(), "122");
    pane->node().SetActive(false);
    Progress::game().Currency = 42;
    pane->ReInitResources(false);
    pane->node().SetActive(true);
    RunSeconds(2.5f); // the pane counts the payment down once it is back, after its delay
    EXPECT_EQ(rubies.Text(), "42");
}

} // namespace
} // namespace gm
