// The garage's can-do markers: what lights an item, a car or a box, and what keeps them dark.

#include "gameplay/config/cars_upgrades.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Item = Gadgets_GetInfos::Types;
using Box = Progress::Game::GiftBoxesCustomList::Box;

constexpr int kGator = 1;
constexpr int kWeevil = 0;
constexpr int kIronclad = 4; // won through the daily bonus: upgraded with cards only

class Markers : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Progress::game().CurrentCarId = kGator;
        for (const int id : {kGator, kWeevil})
            car(id).Buyed = true;
        Progress::game().Tutorial_CardsUpgrades_Compleate = true;
    }
    void Open() {
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
        ASSERT_TRUE(RunUntil([] {
            const Ref<Garage_Controller> garage = Garage_Controller::Instance();
            return garage && garage->LastOpennedCategory != CategrEnum::Types::none &&
                   !garage->UI->IsChangingCategory();
        }));
        person.Tap("categories/EQUIP");
        RunSeconds(1);
    }
    static Progress::Cars::Car& car(int id) { return *Progress::cars().GetCarInfo(id); }
    static Garage_UI_MarkersController& markers() { return *Garage_Controller::Instance()->UI->MarkersController; }
    static void Fill(int amount) {
        Progress::Game& purse = Progress::game();
        purse.Currency = purse.Alloy = purse.Chems = purse.Electronics = purse.Energycell = amount;
    }
    static void OpenTurretSlot(int id) { car(id).GetGuns()[0].IsActive = true; }
    static bool Lit(Item kind, int id) {
        const Ref<Garage_UI_Equipment_But> button =
            Garage_Controller::Instance()->UI->Equipment->CategoryOf(kind)->ButtonOf(id);
        return button && button->Marker_New->IsActiveSelf();
    }
    static bool Shown(const Ref<Node>& marker) { return marker && marker->IsActiveSelf(); }

    Player person{*this};
};

TEST_F(Markers, AnItemLightsWhenItCanBeBoughtAndItsStarsAreMet) {
    Fill(1'000'000);
    Progress::game().Stars = 20; // the shotgun needs 17, the cannon 30
    OpenTurretSlot(kGator);
    Open();
    EXPECT_TRUE(Lit(Item::Turrets, 2));
    EXPECT_FALSE(Lit(Item::Turrets, 3)) << "short of stars, however rich";
    EXPECT_TRUE(markers().IsExistMarkerOnEquip_Turrets());
    EXPECT_TRUE(Shown(markers().GO_MarkerEquipment));
    EXPECT_TRUE(Shown(markers().GO_MarkerCarSelect));

    // Bought and at its only level: nothing more to buy, and no free slot once fitted.
    Progress::gadgets().GetGun(2)->Buyed = true;
    car(kGator).GetGuns()[0].Gadget_ID = 2;
    markers().ReInit();
    EXPECT_FALSE(Lit(Item::Turrets, 2));

    Fill(0);
    markers().ReInit();
    EXPECT_FALSE(Lit(Item::Turrets, 2));
    EXPECT_FALSE(Shown(markers().GO_MarkerEquipment));
}

TEST_F(Markers, AnOwnedItemLightsOnlyWhileNoCarCarriesItAndTheDrivenCarHasRoom) {
    Fill(0);
    Progress::gadgets().GetGun(2)->Buyed = true;
    OpenTurretSlot(kGator);
    OpenTurretSlot(kWeevil);
    car(kWeevil).GetGuns()[0].Gadget_ID = 2;
    Open();
    EXPECT_FALSE(Lit(Item::Turrets, 2)) << "carried by another car";

    car(kWeevil).GetGuns()[0].Gadget_ID = 0;
    markers().ReInit();
    EXPECT_TRUE(Lit(Item::Turrets, 2));
    EXPECT_TRUE(Shown(markers().GO_MarkerCarUpgrade)) << "the way to the equipment passes the tiers";
    EXPECT_EQ(markers().FirstKindWithMarker(), Item::Turrets);

    car(kGator).GetGuns()[0].Gadget_ID = 1; // the driven car's one slot is taken
    markers().ReInit();
    EXPECT_FALSE(markers().IsExistMarkerOnEquip_Turrets());
}

TEST_F(Markers, ACarMarksItsNextTierOnlyWhenItCanPayForIt) {
    Fill(1'000'000);
    car(kIronclad).Buyed = true;
    const int tiers = static_cast<int>(CarsUpgrades::instance().GetCarUpgrades(kWeevil)->Upgrades.size());
    car(kWeevil).ActiveLevel_Upgrade = tiers;
    Open();
    EXPECT_TRUE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(kGator));
    EXPECT_FALSE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(kWeevil)) << "every tier taken";
    EXPECT_FALSE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(kIronclad)) << "cards only, and none held";
    car(kIronclad).UpgradeCards_Count = 1;
    EXPECT_TRUE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(kIronclad));
    EXPECT_FALSE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(2)) << "not owned";
    EXPECT_TRUE(Shown(markers().GO_MarkerCars));
}

TEST_F(Markers, TheKeyMarkerWantsTheKeyOfTheFirstBoxOrAFinishedPickLock) {
    Progress::Game& game = Progress::game();
    EXPECT_FALSE(MarkerSystem::IsCanUnlockGiftBoxByKey()) << "no box queued";
    game.GiftBoxes.Add(Box::Silver);
    game.GoldenKeys = 3;
    game.SilverKeys = 0;
    game.SetIsUnlockedCurrentGiftBox(false);
    EXPECT_FALSE(MarkerSystem::IsCanUnlockGiftBoxByKey());
    game.SilverKeys = 1;
    EXPECT_TRUE(MarkerSystem::IsCanUnlockGiftBoxByKey());
    game.SilverKeys = 0;
    game.SetIsUnlockedCurrentGiftBox(true);
    EXPECT_TRUE(MarkerSystem::IsCanUnlockGiftBoxByKey());
}

TEST_F(Markers, ATutorialKeepsEveryMarkerDark) {
    Fill(1'000'000);
    Progress::game().Stars = 1000;
    OpenTurretSlot(kGator);
    Open();
    ASSERT_TRUE(Shown(markers().GO_MarkerEquipment));
    markers().SetTutorial();
    Progress::gadgets().GetGun(1)->Buyed = true;
    markers().ReInit();
    for (const Ref<Node>& marker : {markers().GO_MarkerCarUpgrade, markers().GO_MarkerCarSelect,
                                    markers().GO_MarkerEquipment, markers().GO_MarkerCars})
        EXPECT_FALSE(Shown(marker));
}

} // namespace
} // namespace gm
