// The garage's categories and what each one opens, the stats beside the car as its tiers are bought, and what the
// turntable shows of the car's equipment.

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/garage/equipment/garage_equipment_display.h"
#include "gameplay/garage/garage_minigames.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/shop/ui_top_pane.h"
#include "garage_fixture.h"

namespace gm {
namespace {

using Types = CategrEnum::Types;

class GarageFlow : public GarageFixture {};

// The corner has no game yet, but its tab opens it like any other: its light comes on, its panel shows, and both go
// again with the next category.
TEST_F(GarageFlow, TheMiniGamesTabLightsItsCornerAndShowsItsPanel) {
    OpenGarage();
    const Garage_MiniGame_Controller& corner = *garage().MiniGame_Controller;
    ASSERT_TRUE(corner.Light_Obj);
    EXPECT_TRUE(corner.Light_Obj->Get<Light>()) << "the corner's light is a light";
    EXPECT_FALSE(corner.Light_Obj->IsActiveSelf());

    Tab("MINI-GAMES");
    EXPECT_EQ(garage().LastOpennedCategory, Types::minigames);
    EXPECT_EQ(*Game::currentGarageState, Game::GarageState::Minigames);
    EXPECT_TRUE(corner.Light_Obj->IsActiveSelf());
    EXPECT_TRUE(garage().UI->Minigames->ShowAnimator->GetBool("is_ON"));

    Tab("CARS");
    EXPECT_FALSE(corner.Light_Obj->IsActiveSelf());
    EXPECT_FALSE(garage().UI->Minigames->ShowAnimator->GetBool("is_ON"));
}

// The library's stand dims its light while it swaps models; leaving the library during the swap leaves it dark.
TEST_F(GarageFlow, TheLibrarysLightGoesWithItEvenWhileTheStandChanges) {
    OpenGarage();
    Tab("LIBRARY");
    const Node& light = *garage().GarageLibrary->spotLightGO;
    ASSERT_TRUE(light.IsActiveSelf());
    person.Tap("library_Ram_1");
    person.Tap("categories/CARS");
    RunSeconds(1.5f);
    EXPECT_FALSE(light.IsActiveSelf());
    Tab("LIBRARY");
    person.Tap("library_Ram_1");
    RunSeconds(1);
    EXPECT_TRUE(light.IsActiveSelf()) << "back on once the new model stands";
}

// A car won on a boss stage is handed over at once, with the tabs out of its way until it is taken.
TEST_F(GarageFlow, ACarWonOnABossStageIsPresentedWithTheTabsAway) {
    Game& game = Game::Instance();
    game.openAfterLoadScene_Garage = Game::OpenAfterLoadGarage::Cars;
    game.selectCarAfterLoadGarage = 2;
    game.isPresentsCar = true;
    Progress::game().CurrentCarId = 1;
    Progress::cars().GetCarInfo(1)->Buyed = true;
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    ASSERT_TRUE(RunUntil([] { return Garage_Controller::Instance() != nullptr; }));
    RunSeconds(1);
    EXPECT_EQ(game.openAfterLoadScene_Garage, Game::OpenAfterLoadGarage::None) << "the request is forgotten";
    EXPECT_FALSE(person.CanPress("categories/CARS"));
    person.Tap("TAKE");
    RunSeconds(2);
    EXPECT_TRUE(Progress::cars().GetCarInfo(2)->Buyed);
    EXPECT_TRUE(person.CanPress("categories/CARS"));
    EXPECT_EQ(garage().LastOpennedCategory, Types::cars);
    EXPECT_FALSE(garage().UI->Boxes->ShowAnimator->GetBool("is_ON")) << "the gift boxes lay over the car list";
}

// The stats go out with the tiers, as with any other category, and come back with the cars, without the preview of
// the next tier on their bars.
TEST_F(GarageFlow, TheStatsGoOutWithTheTiersAndComeBackWithTheCars) {
    OpenGarage();
    Tab("TUNING");
    const Animator& stats = *garage().UI->Stats->ShowAnimator;
    ASSERT_TRUE(stats.GetBool("is_ON"));
    person.Tap("categories/CARS");
    EXPECT_FALSE(stats.GetBool("is_ON"));
    RunSeconds(0.45f);
    EXPECT_EQ(*Game::currentGarageState, Game::GarageState::Cars);
    EXPECT_TRUE(stats.GetBool("is_ON"));
    EXPECT_EQ(garage().UI->Stats->ArmorStat->Slider_Next->FillAmount(), 0) << "the tiers' preview stays with them";
}

// Each pip beside the car says whether its slot is open, as soon as a tier opens one.
TEST_F(GarageFlow, ATierThatOpensASlotLightsItsPipAtOnce) {
    Progress::Game& purse = Progress::game();
    purse.Currency = purse.Alloy = purse.Chems = purse.Electronics = purse.Energycell = 1'000'000;
    OpenGarage();
    Tab("TUNING");
    Progress::Cars::Car& car = *Progress::cars().GetCarInfo(1);
    Garage_UI_Stats_SlotsLines& pips = *garage().UI->Stats->SlotsLines;
    const std::pair<std::vector<Ref<Garage_UI_Stats_Slot>>*, Progress::Cars::Car::Slots*> kinds[] = {
        {&pips.Gadgets, &car.GetGadgets()},
        {&pips.Rams, &car.GetRams()},
        {&pips.Turrets, &car.GetGuns()},
        {&pips.Drones, &car.GetDrones()}};
    const auto open = [&] {
        int count = 0;
        for (const auto& [shown, slots] : kinds)
            count += static_cast<int>(std::ranges::count_if(*slots, [](const auto& slot) { return slot.IsActive; }));
        return count;
    };
    const int openBefore = open();
    for (int tier = 1; tier <= 7; ++tier) {
        person.Tap("upgrade_resources");
        RunSeconds(0.3f);
        ASSERT_EQ(car.ActiveLevel_Upgrade, tier);
        for (const auto& [shown, slots] : kinds) {
            for (std::size_t i = 0; i < slots->size(); ++i)
                EXPECT_EQ((*shown)[i]->StateAnimator->GetBool("is_UNLOCKED"), (*slots)[i].IsActive)
                    << "tier " << tier << ", slot " << i;
        }
    }
    EXPECT_GT(open(), openBefore) << "the first tiers open slots";
}

// After an upgrade the info shrinks away beside the tier just bought; only then does the selection, and the info with
// it, move on to the next tier.
TEST_F(GarageFlow, TheSelectionMovesOnOnceTheInfoHasShrunkAway) {
    Progress::Game& purse = Progress::game();
    purse.Currency = purse.Alloy = purse.Chems = purse.Electronics = purse.Energycell = 1'000'000;
    OpenGarage();
    Tab("TUNING");
    const Garage_UI_Upgrade& upgrade = *garage().UI->UpgradeTiers;
    const Node& info = *upgrade.UpgInfos->Panel;
    const auto selected = [&](int tier) { return upgrade.UpgradeButs[tier]->SelectedAnimator->GetBool("is_ON"); };
    const auto after = [&](int tier) { return upgrade.UpgradeButs[tier]->node().SiblingIndex() + 1; };
    ASSERT_EQ(info.SiblingIndex(), after(0));
    person.Tap("upgrade_resources");
    EXPECT_EQ(info.SiblingIndex(), after(0)) << "the info shrinks where it was";
    EXPECT_FALSE(selected(0));
    EXPECT_FALSE(selected(1));
    RunSeconds(0.3f);
    EXPECT_EQ(info.SiblingIndex(), after(1));
    EXPECT_TRUE(selected(1));
    EXPECT_TRUE(upgrade.UpgradeButs[0]->StateAnimator->GetBool("is_DONE"));
    EXPECT_EQ(upgrade.UpgInfos->Level_Text->Text(), "2");
}

// A new bomb: the one on the stand shrinks away, and 0.85 s later the new one pops up in its place.
TEST_F(GarageFlow, ANewBombShrinksTheOldAwayAndPopsUp) {
    OpenGarage();
    Garage_BombChenger& stand = *garage().BombChenger;
    Node& holder = stand.ShowAnimator->node();
    ASSERT_NEAR(holder.LocalScale().x, 1, 0.01f);
    stand.ChengBomb(2);
    RunSeconds(0.5f);
    EXPECT_LT(holder.LocalScale().x, 0.1f);
    RunSeconds(0.8f);
    EXPECT_NEAR(holder.LocalScale().x, 1, 0.01f);
    for (const Garage_BombChenger::Bomb& bomb : stand.Bombs)
        EXPECT_EQ(bomb.Obj->IsActiveSelf(), bomb.ID == 2) << bomb.ID;
}

// The cards paid for a tier fly out of the counter one after another, as many as the price.
TEST_F(GarageFlow, TheCardsPaidForATierFlyOutOfTheCounter) {
    Progress::cars().GetCarInfo(1)->UpgradeCards_Count = 3;
    OpenGarage();
    Tab("TUNING");
    const std::vector<Ref<Picture>>& flying = garage().UI->UpgradeTiers->Cards->CardsLoaderFaces;
    const auto inFlight = [&] {
        return std::ranges::count_if(flying, [](const Ref<Picture>& card) { return card->node().IsActiveSelf(); });
    };
    ASSERT_EQ(inFlight(), 0);
    person.Tap("upgrade_cards");
    EXPECT_EQ(inFlight(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(inFlight(), 0);
    person.Tap("upgrade_cards"); // the second tier costs two
    RunSeconds(0.4f);
    EXPECT_EQ(inFlight(), 1) << "the second card follows the first";
    EXPECT_TRUE(flying[1]->node().IsActiveSelf());
}

// A bar's full width is its parent's, whatever the layout gave it, and stays so each time the line comes back.
TEST_F(GarageFlow, AStatBarsFullWidthIsItsParentsWidth) {
    Node& line = Node::Create("line");
    line.SetActive(false);
    Widget& bars = line.AddChild("bars").Add<Widget>();
    bars.SetSize({240, 20});
    auto& stat = line.Add<Garage_UI_Stats_Stat>();
    stat.Slider_Current = bars.node().AddChild("level").Add<Picture>();
    line.SetActive(true);

    const std::pair<float, float> cases[] = {{10, 240}, {5, 120}, {10, 240}}; // the car's best against 10
    for (const auto& [best, width] : cases) {
        stat.Init(best / 2, 0, best, 10, 1);
        EXPECT_FLOAT_EQ(bars.Width(), width) << best;
        line.SetActive(false);
        line.SetActive(true);
    }

    // The value in display units, to the nearest whole number and halves to the even one.
    stat.Stat_Text = line.AddChild("value").Add<Label>();
    const std::tuple<float, float, const char*> values[] = {
        {12.25f, 10, "122"}, {12.75f, 10, "128"}, {12.5f, 1, "12"}, {13.5f, 1, "14"}};
    for (const auto& [value, factor, shown] : values) {
        stat.Init(value, 0, 20, 20, factor);
        EXPECT_EQ(stat.Stat_Text->Text(), shown) << value;
    }
}

// Two cars with the same drone in the same slot: changing from one to the other hides the drone for the change and
// shows it again on the new car.
TEST_F(GarageFlow, TheNextCarsDroneInTheSamePlaceComesBackIntoSight) {
    for (const int id : {0, 1}) {
        Progress::Cars::Car& car = *Progress::cars().GetCarInfo(id);
        car.Buyed = true;
        car.GetDrones()[0] = {.IsActive = true, .Slot_ID = 0, .Gadget_ID = 1};
    }
    OpenGarage();
    const Garage_Drones_Controller::GarageDroneSlot& place = garage().Garage_Drones_Controller->garageDroneSlots[0];
    ASSERT_TRUE(place.Animator->GetBool("is_ON"));
    garage().UI->Cars->OnCarPressButton(0);
    RunSeconds(3);
    ASSERT_EQ(garage().CurrentCarID, 0);
    EXPECT_TRUE(place.Animator->GetBool("is_ON"));
    EXPECT_EQ(place.DronePlaceTransform->Children().size(), 1u) << "one model in the place";
}

// The keys are counted on the bar while the gifts are open, and only then: the bar redrawn as each category comes in,
// the equipment's own view of it too, does not bring them back elsewhere.
TEST_F(GarageFlow, TheKeysShowOnTheBarOnlyWithTheGifts) {
    OpenGarage();
    const Node& keys = *UI_TopPane::Instance()->Keys_Obj;
    const struct {
        const char* Tab;
        bool Keys;
    } steps[] = {{"GIFTS", true}, {"TUNING", false}, {"GIFTS", true}, {"EQUIP", false}, {"CARS", false}};
    for (const auto& step : steps) {
        Tab(step.Tab);
        EXPECT_EQ(keys.IsActiveSelf(), step.Keys) << step.Tab;
    }
    Progress::game().VIP_Active = true;
    Tab("GIFTS");
    EXPECT_FALSE(keys.IsActiveSelf()) << "a VIP player needs no keys";
}

// The equipment view looks down on the car with the sign over the wall out of sight behind the top pane, on a wide
// screen as on a squarer one; its lower edge peeping out under the pane would read as a sign cut in two.
TEST_F(GarageFlow, TheEquipmentViewShowsNoSignCutByTheTopPane) {
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        Screen::Resize(width, height);
        OpenGarage();
        Tab("EQUIP", 2);
        Bounds sign;
        for (const Ref<MeshRenderer>& part : FindNode("sign")->GetAllInChildren<MeshRenderer>())
            sign.Include(part->WorldBounds());
        float lowest = Screen::Native().Height;
        for (const float x : {sign.Min.x, sign.Max.x}) {
            for (const float z : {sign.Min.z, sign.Max.z})
                lowest = std::min(lowest, Camera::Main()->WorldToScreen({x, sign.Min.y, z}).y);
        }
        const Rect pane = UI_TopPane::Instance()->node().Get<Widget>()->ScreenRect();
        EXPECT_GT(lowest, pane.Min.y) << width << "x" << height << ": the sign shows below the top pane";
    }
}

} // namespace
} // namespace gm
